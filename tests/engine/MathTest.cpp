/*
 * Fixes the numeric conventions of the maths types and helpers: vectors, quaternions, scalar and
 * angle functions, the seeded generator, boxes, rectangles and colours. Expected values are mostly
 * small enough to work out by hand, and much of the weight lies on edge cases such as zero
 * lengths, swapped bounds and indices out of range. Plain equality on vectors already tolerates
 * float noise, while ExpectNear takes an explicit tolerance for results that pass through
 * trigonometry. The generator is the state shared between tests, so each test that draws from it
 * seeds it first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Bounds;
using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Compares each component with an absolute tolerance and prints both vectors whole, since one
// failing component says little about the rotation or movement behind it.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

}  // namespace

TEST(Vector3, EqualityToleratesFloatNoiseOnly) {
    // A difference of about 1e-6 counts as equal and one of 1e-4 does not, so the threshold lies
    // between them.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000001f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.001f));
}

TEST(Vector3, IndexOutsideTheComponentsTouchesNothing) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    // std::as_const selects the const operator[], which reads 0 for an index outside 0..2.
    EXPECT_EQ(std::as_const(v)[3], 0.0f);
    EXPECT_EQ(std::as_const(v)[-1], 0.0f);
    // The writable operator[] accepts a bad index too, but the value must not land in x, y or z.
    v[3] = 99.0f;
    v[-7] = 99.0f;
    EXPECT_EQ(v, Vector3(1, 2, 3));
    Vector2 w(4, 5);
    w[2] = 9.0f;
    EXPECT_EQ(w, Vector2(4, 5));
}

TEST(Vector3, BasicOperations) {
    // Left-handed frame with the usual component formula: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // The length is 5, so the components become 3/5 and 4/5.
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // A vector this short counts as zero and is not scaled up to unit length, which would turn
    // noise into a direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 where a plain division by the
    // lengths would give NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // The third argument is the axis that decides the sign: about up, turning from forward to
    // right is positive and to left is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // The factor 2 is clamped to 1 and stops at the end point; the unclamped version runs on to
    // 20.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // Only 1 unit is left and the step is 3, so the result lands on the target and does not pass
    // it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
    // The second vector need not have unit length: the dot product is 15, divided by its squared
    // length 25 gives 0.6, and 0.6 times 5 is 3.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0));
    // A zero vector would make that divisor 0, so the projection is defined as zero.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4));
    // The part along the normal is flipped: the dot product is -1, so twice the normal is added
    // and y goes from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)");
}

TEST(Quaternion, EulerReadBackIsNormalisedToZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // The angles read back may differ as numbers from those put in while meaning the same
    // rotation: -10 returns as 350 and 370 as 10.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        // Pitch past vertical reads back as the equivalent rotation with x within -90..90.
        {{100, 0, 0}, {80, 180, 180}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 euler = Quaternion::Euler(c.in).eulerAngles();
        SCOPED_TRACE(c.in.ToString());
        ExpectNear(euler, c.out, 2e-3f);
        // Checked separately because ExpectNear would accept -0.001 for an expected 0, which lies
        // outside the half-open range.
        EXPECT_GE(euler.x, 0.0f);
        EXPECT_LT(euler.x, 360.0f);
        EXPECT_GE(euler.y, 0.0f);
        EXPECT_LT(euler.y, 360.0f);
        EXPECT_GE(euler.z, 0.0f);
        EXPECT_LT(euler.z, 360.0f);
    }
}

TEST(Quaternion, EulerReadBackGivesTheSameRotationEvenAtThePoles) {
    // A fixed seed gives the same 200 random triples on each run, so a failure can be repeated.
    Random::InitState(7);
    // The hand-picked triples sit at or near a pitch of 90 or -90 degrees, where y and z turn
    // about the same axis and can no longer be told apart; 270 is -90 written differently.
    std::vector<Vector3> angles = {{90, 30, 0}, {-90, 30, 10}, {89.99f, 10, 20}, {270, 45, 45}};
    for (int i = 0; i < 200; ++i)
        angles.push_back(
            {Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f)});
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        // The rotations are compared and not the angles, because several triples describe one
        // rotation, such as (100, 0, 0) and (80, 180, 180).
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << a.ToString() << " -> " << q.eulerAngles().ToString();
    }
    // At the pole the twist goes to y and z reads 0.
    const Vector3 pole = Quaternion::Euler(90, 30, 0).eulerAngles();
    EXPECT_NEAR(pole.x, 90.0f, 0.05f);
    EXPECT_NEAR(pole.y, 30.0f, 0.05f);
    EXPECT_NEAR(pole.z, 0.0f, 0.05f);
}

TEST(Quaternion, EulerRotatesAboutZThenXThenY) {
    struct Case {
        Vector3 euler, v, expected;
    };
    // The single-axis rows fix the turning direction of each axis; the combined rows give a
    // different result if the order changes.
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // X before Y: forward pitches down, and yaw leaves down alone (Y before X would give right).
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Z before Y: up rolls to left, then yaw turns left into forward.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        // Z before X: right rolls to up, then pitch turns up into forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
}

TEST(Quaternion, LookRotation) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), {0, 90, 0}, 1e-3f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    // A zero direction gives nothing to look along, so the result is the identity and not NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    // Normalised so that it can be compared directly with a rotated forward vector, which has
    // length 1.
    const Vector3 direction = Vector3(1, 1, 1).normalized();
    const Quaternion q = Quaternion::LookRotation(direction, Vector3::up());
    ExpectNear(q * Vector3::forward(), direction);
    // The rotated up stays in the plane of forward and world up, on the upper side.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), Vector3::Cross(Vector3::up(), direction).normalized()), 0.0f,
                1e-4f);
    // The zero dot product above would also hold with the up vector flipped, so its side is
    // checked as well.
    EXPECT_GT((q * Vector3::up()).y, 0.0f);

    // Looking straight along up has no defined roll, but must still look there and stay finite.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    ExpectNear(straightUp * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, SlerpTakesTheShorterArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    // Yaw 10 and yaw 350 are 20 degrees apart through 0 and 340 the other way, so the midpoint of
    // the shorter arc is yaw 0.
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // Through yaw 0, not yaw 180 (q and -q are the same rotation, so compare angles).
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()), 0.01f);
    // The same rotation with the opposite sign goes the same short way.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, negated, 0.5f), Quaternion::identity()), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, negated, 0.5f), Quaternion::identity()), 0.01f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 0.01f);
    // The arc from a to b is 20 degrees, so a factor of 2 continues past b and ends 40 degrees
    // from a.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 2.0f)), 40.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 5.0f)), 5.0f, 0.01f);
    // The allowed step of 90 is larger than the 20 degrees left, so the result is b itself.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 90.0f), b);
}

TEST(Quaternion, InverseFromToAndAngleAxis) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()) * Vector3::up(),
               Vector3::forward());
    // Opposite vectors have a zero cross product and so no unique turning axis. Any perpendicular
    // axis will do, which is why only the rotated vector is checked.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    float angle = 0;
    Vector3 axis;
    // The axis goes in with length 2 and comes back with length 1, so its length must not affect
    // the angle.
    Quaternion::AngleAxis(40, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-3f);
    ExpectNear(axis, Vector3::forward());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 120)), 120.0f, 0.01f);
}

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<float, float>> cases = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
        {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {-0.4f, 0},  {7.0f, 7},
    };
    // Halves go to the even whole number, so 2.5 gives 2 and 3.5 gives 4. The expected values are
    // whole, which makes the cast to int exact.
    for (auto [in, out] : cases) {
        EXPECT_EQ(Mathf::Round(in), out) << in;
        EXPECT_EQ(Mathf::RoundToInt(in), static_cast<int>(out)) << in;
    }
    // Converting a float outside the range of int is undefined in C++, so large values must be
    // held at the limits and NaN is mapped to 0.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    // Floor goes towards minus infinity, where a plain cast would cut -0.5 to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, AnglesWrapAcrossZero) {
    // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360. The result is not wrapped
    // back into 0..360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
    // The short way to 270 is -90, so even the end point is reported as -90.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 270, 1.0f), -90.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2.0f), 370.0f);  // t clamped at 1
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // 540 wraps to a half turn, which is reported as +180 and not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The result stays within the length for negative input, where std::fmod would return -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359.0f);
    // A length of 0 has no remainder, so the result is 0 and not NaN.
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0.0f);
    // The value climbs to 2 and comes back: at 3 it has returned by 1, which leaves 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
}

TEST(Mathf, ScalarHelpersFollowTheEngineConventions) {
    // Zero counts as positive, so the sign is 1 or -1 here and a product with it does not vanish.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(1.0f, 2.0f, 0.0f), 2.0f);  // min wins when the bounds are swapped
    // Integer bounds next to a float value pick the float version instead of failing to compile.
    EXPECT_EQ(Mathf::Clamp(150.5f, 0, 100), 100.0f);
    EXPECT_EQ(Mathf::Clamp(2.5, 0, 3), 2.5f);
    EXPECT_EQ(Mathf::Max(1, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Abs(-2.5), 2.5f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    // Equal end points would divide by 0; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    // The curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5 at the middle, hence 5.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 20), 10.0f);
    // In float, 1 + 1e-7 rounds to the very next value above 1, the smallest difference that can
    // exist there.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::Max({3, 9, -2}), 9);
    EXPECT_EQ(Mathf::Min({3.0f, 9.0f, -2.0f}), -2.0f);
    // The list type is spelled out because empty braces carry no element type; an empty list gives
    // 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    float current = 0.0f, velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity is passed by reference and carries the motion from one frame to the next,
        // so it must be reset before a new motion starts. The 240 frames make 4 s, more than 13
        // times the smoothing time of 0.3 s.
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_GE(current, previous);
        EXPECT_LE(current, 10.0f);
        previous = current;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);

    // The speed cap holds: one second at most 2 units/s covers at most 2 units.
    current = 0.0f;
    velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.3f, 2.0f, 1.0f / 60.0f);
    EXPECT_LE(current, 2.0f + 1e-3f);
    // The lower limit shows that the cap slows the motion without stalling it.
    EXPECT_GT(current, 1.5f);

    // A paused frame changes nothing and produces no NaN.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_FALSE(std::isnan(velocity));

    float angleVelocity = 0.0f;
    float angle = 350.0f;
    for (int frame = 0; frame < 240; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, angleVelocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(angle, 370.0f, 1e-2f);  // the short way, through 360

    Vector3 position, speed;
    for (int frame = 0; frame < 240; ++frame)
        position =
            Vector3::SmoothDamp(position, Vector3(3, 4, 0), speed, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ExpectNear(position, Vector3(3, 4, 0), 1e-3f);
}

TEST(Random, SameSeedSameSequenceEverywhere) {
    // Pinned values: a change here changes every seeded game run.
    Random::InitState(12345);
    const std::vector<int> expected = {92, 89, 31, 13, 18, 3};
    for (int value : expected) EXPECT_EQ(Random::Range(0, 100), value);
    Random::InitState(12345);
    // Seeded again, so this draw comes from the same start as the 92 above.
    EXPECT_FLOAT_EQ(Random::value(), 0.929616094f);

    Random::InitState(99);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(-5.0f, 5.0f));
    Random::InitState(99);
    // Exact equality is right for these floats, because the same state goes through the same
    // arithmetic twice.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(-5.0f, 5.0f), first[i]);

    Random::Reset();
    const float afterReset = Random::value();
    // Resetting has to match seeding with defaultSeed explicitly.
    Random::InitState(Random::defaultSeed);
    EXPECT_EQ(Random::value(), afterReset);
}

TEST(Random, RangesAndShapes) {
    Random::InitState(3);
    std::set<int> seen;
    // The integer upper bound is excluded, so 3000 draws must yield 2, 3 and 4 and nothing else.
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so it must not be computed as
    // one.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);

    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-3.0f, 2.0f);
        ASSERT_GE(f, -3.0f);
        ASSERT_LE(f, 2.0f);
        // Swapped float bounds still cover the same interval, unlike the reversed integer range
        // above.
        const float swapped = Random::Range(2.0f, -3.0f);
        ASSERT_GE(swapped, -3.0f);
        ASSERT_LE(swapped, 2.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The squared length can be tested directly, since 1 squared is 1.
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Bounds, ContainmentOverlapAndGrowth) {
    // The arguments are the centre and the full size, so a size of 2 reaches 1 to each side.
    Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(1, 1, 1));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));  // the surface counts
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
    // Each axis is clamped separately: 5 becomes 1, 0.5 stays and -3 becomes -1. A point inside
    // comes back unchanged.
    EXPECT_EQ(box.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(box.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    // The added box spans y from -5.5 to -4.5, so only the lower y limit moves.
    box.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(box.min(), Vector3(-1, -5.5f, -1));
    // This replaces the box and does not grow it: the centre is halfway between the corners and
    // the size is their difference.
    box.SetMinMax(Vector3(0, 0, 0), Vector3(4, 2, 6));
    EXPECT_EQ(box.center, Vector3(2, 1, 3));
    EXPECT_EQ(box.size(), Vector3(4, 2, 6));
}

TEST(Rect, ContainsIncludesTheLowEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    // The high edge is left out, so a point on the border between two adjacent rectangles belongs
    // to one of them only.
    EXPECT_FALSE(r.Contains(Vector2(10, 2)));
    EXPECT_TRUE(r.Contains(Vector2(9.9f, 4.9f)));
    EXPECT_TRUE(Rect(10, 5, -10, -5).Contains(Vector2(5, 2)));  // a negative size spans backwards
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // Touching edges do not overlap here, in contrast to Bounds::Intersects.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

TEST(Color, LerpClampsAndIndexIsSafe) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    // All four channels are extrapolated, alpha included, and are not cut back to 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 2.0f), Color(2, 0, 0, 2));
    Color c = Color::green();
    // The valid indices are 0 to 3, so this write must leave the colour unchanged.
    c[4] = 7.0f;
    EXPECT_EQ(c, Color::green());
    EXPECT_EQ(std::as_const(c)[1], 1.0f);
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
}
