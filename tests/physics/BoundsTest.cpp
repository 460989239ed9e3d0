// World-axis-aligned bounds of placed colliders and the closest-point helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Compares each axis within 1e-4, enough to absorb float rounding from the rotations; the label
// tells which case failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(ColliderBounds, BoxesRotatedAndScaledGiveTheExactAxisAlignedBox) {
    // Size and centre are in the collider's local space, while the expected bounds are in world
    // space and given as half sizes.
    struct Case {
        const char* what;
        Vector3 size, center, position, euler, scale;
        Vector3 boundsCenter, extents;
    };
    // A size of {2, 1, 4} gives extents {1, 0.5, 2}; a quarter turn about y swaps x and z, and a
    // negative scale counts by its magnitude. In the last case the local offset of 1 along z is
    // scaled to 2, turned onto x and added to the position 5, giving 7.
    const Case cases[] = {
        {"plain", {2, 1, 4}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 0.5f, 2}},
        {"quarter turn", {2, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {2, 0.5f, 1}},
        // 45 degrees about y: x and z each gather (1 + 2) / sqrt 2.
        {"45 degrees",
         {2, 1, 4},
         {0, 0, 0},
         {0, 0, 0},
         {0, 45, 0},
         {1, 1, 1},
         {0, 0, 0},
         {2.12132f, 0.5f, 2.12132f}},
        {"scaled", {2, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 3, 0.5f}, {0, 0, 0}, {2, 1.5f, 1}},
        {"negative scale", {2, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {2, 0.5f, 2}},
        // The centre offset is in local space: scaled, then turned with the object.
        {"offset centre turned",
         {1, 1, 1},
         {0, 0, 1},
         {5, 0, 0},
         {0, 90, 0},
         {1, 1, 2},
         {7, 0, 0},
         {1, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto& go = world.Create("Box");
        go.transform()->SetPosition(c.position);
        go.transform()->SetEulerAngles(c.euler);
        go.transform()->SetLocalScale(c.scale);
        auto* box = go.AddComponent<BoxCollider>(c.size, c.center);
        const Bounds b = box->bounds();
        ExpectNear(b.center, c.boundsCenter, c.what);
        ExpectNear(b.extents, c.extents, c.what);
        // The full size and the minimum corner are derived from centre and extents, so they are
        // checked against the same expected numbers.
        ExpectNear(b.size(), c.extents * 2.0f, c.what);
        ExpectNear(b.min(), c.boundsCenter - c.extents, c.what);
    }
}

// The child's box has half sizes {0.5, 0.5, 1.5}; the parent's scale doubles them to {1, 1, 3},
// and its quarter turn swaps x and z to give {3, 1, 1}.
TEST(ColliderBounds, ParentScaleAndRotationApply) {
    TestWorld world;
    auto& parent = world.Create("Parent");
    parent.transform()->SetLocalScale({2, 2, 2});
    parent.transform()->SetEulerAngles({0, 90, 0});
    auto& child = world.Create("Child", &parent);
    child.transform()->SetLocalPosition({1, 0, 0});  // 2 m along the parent's x, which points along -z
    auto* box = child.AddComponent<BoxCollider>(Vector3(1, 1, 3));
    const Bounds b = box->bounds();
    ExpectNear(b.center, {0, 0, -2}, "centre");
    ExpectNear(b.extents, {3, 1, 1}, "extents");
}

TEST(ColliderBounds, SpheresCapsulesAndMeshBoxes) {
    TestWorld world;
    auto& s = world.Create("Sphere");
    s.transform()->SetLocalScale({1, 3, 2});
    // The offset is scaled per axis, so 1 on y becomes 3, but the radius takes the single largest
    // scale: 0.5 * 3 = 1.5 on each axis, which keeps the shape a sphere.
    auto* sphere = s.AddComponent<SphereCollider>(0.5f, Vector3(0, 1, 0));
    ExpectNear(sphere->bounds().center, {0, 3, 0}, "sphere centre");
    ExpectNear(sphere->bounds().extents, {1.5f, 1.5f, 1.5f}, "sphere takes the largest scale");

    auto& c = world.Create("Capsule");
    c.transform()->SetEulerAngles({0, 90, 0});  // its z axis now points along x
    // The height of 3 includes both caps, so the half length is 1.5 along the axis and the radius
    // 0.5 across it.
    auto* capsule = c.AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    ExpectNear(capsule->bounds().extents, {1.5f, 0.5f, 0.5f}, "capsule");
    // Two caps of radius 0.5 need a height of 1, so at 0.4 the radius decides. Writing the field
    // is enough, as the bounds read next already follow it.
    capsule->height = 0.4f;  // shorter than its caps: a sphere
    ExpectNear(capsule->bounds().extents, {0.5f, 0.5f, 0.5f}, "short capsule");

    auto& m = world.Create("Mesh");
    // The second argument is a full size, hence extents of half of it: {4, 2, 8} becomes {2, 1,
    // 4}.
    auto* mesh = m.AddComponent<MeshCollider>(Bounds({0, 1, 0}, {4, 2, 8}));
    ExpectNear(mesh->bounds().center, {0, 1, 0}, "mesh");
    ExpectNear(mesh->bounds().extents, {2, 1, 4}, "mesh");
}

TEST(ColliderBounds, AnOffColliderHasEmptyBounds) {
    TestWorld world;
    auto& go = world.Create("Box");
    // Placed away from the origin so that empty bounds cannot be mistaken for a box left where it
    // stood.
    go.transform()->SetPosition({3, 3, 3});
    auto* box = go.AddComponent<BoxCollider>();
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds());
    // The collider is switched back on first, so the second check depends on the inactive object
    // alone.
    box->SetEnabled(true);
    go.SetActive(false);
    EXPECT_EQ(box->bounds(), Bounds());
}

TEST(ColliderBounds, ClosestPointOnTheShapeAndOnItsBounds) {
    TestWorld world;
    auto& go = world.Create("Box");
    go.transform()->SetEulerAngles({0, 45, 0});
    auto* box = go.AddComponent<BoxCollider>(Vector3(2, 2, 2));
    // Along the box's own x axis, 3 m out: the face is 1 m out.
    const Vector3 axis = go.transform()->right();
    ExpectNear(box->ClosestPoint(axis * 3.0f), axis, "outside");
    // A point inside the shape is its own closest point; it is not pushed out to the surface.
    ExpectNear(box->ClosestPoint({0.2f, 0.3f, 0.1f}), {0.2f, 0.3f, 0.1f}, "inside");
    // The axis-aligned bounds reach further out than the turned box.
    const float corner = std::sqrt(2.0f);
    // Turned by 45 degrees, the box reaches 1 * sqrt 2 = 1.414 along x. The query is clamped axis
    // by axis, so x drops from 5 to 1.414 while y and z stay 0.
    ExpectNear(box->ClosestPointOnBounds({5, 0, 0}), {corner, 0, 0}, "bounds");
    ExpectNear(box->bounds().ClosestPoint({5, 0, 0}), {corner, 0, 0}, "bounds");

    auto& s = world.Create("Sphere");
    s.transform()->SetPosition({10, 0, 0});
    auto* sphere = s.AddComponent<SphereCollider>(1.0f);
    ExpectNear(sphere->ClosestPoint({10, 5, 0}), {10, 1, 0}, "sphere");

    auto& c = world.Create("Capsule");
    c.transform()->SetPosition({-10, 0, 0});
    auto* capsule = c.AddComponent<CapsuleCollider>(0.5f, 4.0f);
    // The total height of 4 puts the tip 2 m above the centre, caps included.
    ExpectNear(capsule->ClosestPoint({-10, 10, 0}), {-10, 2, 0}, "capsule end");
    // At y = 0.5 the point is beside the straight part, which runs from -1.5 to 1.5, so the answer
    // keeps its height and lies one radius out: -10 + 0.5 = -9.5.
    ExpectNear(capsule->ClosestPoint({-8, 0.5f, 0}), {-9.5f, 0.5f, 0}, "capsule side");
}

}  // namespace
