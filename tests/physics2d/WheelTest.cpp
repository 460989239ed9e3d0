#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/physics2d/ContactRecorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics2d_tests;
using testing_support::TestWorld;

namespace {

/// Sets its object's absolute z angle every frame, counter-clockwise, until it reaches stopAt: the way the
/// prize wheel's spin routine turns the wheel.
class WheelTurner : public MonoBehaviour {
public:
    float angle = 0.0f;
    float speed = 90.0f;
    float stopAt = 360.0f;
    void Update() override {
        angle = std::min(angle + speed * Time::deltaTime, stopAt);
        transform()->SetEulerAngles({0.0f, 0.0f, angle});
    }
};

enum class Pointer { FixedTrigger, FixedSolid, KinematicSolid, KinematicTrigger };

const char* Name(Pointer p) {
    switch (p) {
        case Pointer::FixedTrigger:
            return "fixed trigger pointer";
        case Pointer::FixedSolid:
            return "fixed solid pointer";
        case Pointer::KinematicSolid:
            return "solid pointer on a kinematic body";
        case Pointer::KinematicTrigger:
            return "trigger pointer on a kinematic body";
    }
    return "";
}

constexpr int kSegments = 8;
constexpr int kPegs = 16;
constexpr float kRadius = 2.0f;

/// A kinematic wheel of eight wedge triggers (segment i turned by -45 i degrees, as the game lays them out)
/// and sixteen solid pegs on its rim, under a pointer fixed above its top.
struct PrizeWheel {
    std::vector<ContactEvent> log;
    GameObject* wheel = nullptr;
    GameObject* pointer = nullptr;
    WheelTurner* turner = nullptr;

    PrizeWheel(TestWorld& world, Pointer kind) {
        wheel = &world.Create("Wheel");
        wheel->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        turner = wheel->AddComponent<WheelTurner>();
        wheel->AddComponent<ContactRecorder>()->log = &log;

        GameObject& parts = world.Create("Parts", wheel);
        std::vector<Vector2> wedge{{0.0f, 0.0f}};
        for (int k = 0; k <= 4; ++k) {
            const float a = (67.5f + 11.25f * static_cast<float>(k)) * Mathf::Deg2Rad;
            wedge.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
        }
        for (int i = 0; i < kSegments; ++i) {
            GameObject& segment = world.Create("Segment" + std::to_string(i), &parts);
            segment.transform()->SetLocalEulerAngles({0.0f, 0.0f, -45.0f * static_cast<float>(i)});
            segment.AddComponent<PolygonCollider2D>(wedge)->SetIsTrigger(true);
            segment.AddComponent<ContactRecorder>()->log = &log;
        }
        GameObject& pegs = world.Create("Pegs", wheel);
        for (int k = 0; k < kPegs; ++k) {
            GameObject& peg = world.Create("Peg" + std::to_string(k), &pegs);
            const float a = (11.25f + 22.5f * static_cast<float>(k)) * Mathf::Deg2Rad;
            peg.transform()->SetLocalPosition({1.95f * std::cos(a), 1.95f * std::sin(a), 0.0f});
            peg.AddComponent<CircleCollider2D>(0.04f);
            peg.AddComponent<ContactRecorder>()->log = &log;
        }

        pointer = &world.Create("Pointer");
        pointer->transform()->SetPosition({0.0f, 2.2f, 0.0f});  // reaches down to 1.9, over the rim
        if (kind == Pointer::KinematicSolid || kind == Pointer::KinematicTrigger)
            pointer->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        pointer->AddComponent<BoxCollider2D>(Vector2(0.1f, 0.6f))
            ->SetIsTrigger(kind == Pointer::FixedTrigger || kind == Pointer::KinematicTrigger);
        pointer->AddComponent<ContactRecorder>()->log = &log;
    }

    /// The enter and exit callbacks `self` got from `other`-named colliders (stays left out).
    std::vector<ContactEvent> EntersAndExits(const std::string& self, const std::string& otherPrefix) const {
        std::vector<ContactEvent> found;
        for (const auto& e : Heard(log, self))
            if (e.other.rfind(otherPrefix, 0) == 0 && e.what.find("Stay") == std::string::npos)
                found.push_back(e);
        return found;
    }
};

TEST(PrizeWheel2D, EachSegmentPassingThePointerEntersThenExitsInTurn) {
    for (Pointer kind :
         {Pointer::FixedTrigger, Pointer::FixedSolid, Pointer::KinematicSolid, Pointer::KinematicTrigger}) {
        SCOPED_TRACE(Name(kind));
        TestWorld world;
        PrizeWheel scene(world, kind);
        scene.turner->stopAt = 720.0f + 100.0f;  // two turns and most of segment 2 past the pointer
        world.RunSeconds(10.0f);

        std::vector<int> enterOrder;  // segment indices, in the order they entered
        for (const auto& e : scene.log)
            if (e.what == "TriggerEnter" && e.self.rfind("Segment", 0) == 0) {
                EXPECT_EQ(e.other, "Pointer");
                enterOrder.push_back(std::stoi(e.self.substr(7)));
            }
        // Segment 0 starts under the pointer; then 1, 2, ... 7, 0, ... as the wheel turns counter-clockwise.
        ASSERT_EQ(enterOrder.size(), 19u);
        for (std::size_t k = 0; k < enterOrder.size(); ++k)
            EXPECT_EQ(enterOrder[k], static_cast<int>(k) % kSegments) << "enter " << k;

        for (int i = 0; i < kSegments; ++i) {
            const std::string self = "Segment" + std::to_string(i);
            const auto events = scene.EntersAndExits(self, "Pointer");
            ASSERT_FALSE(events.empty()) << self;
            for (std::size_t k = 0; k < events.size(); ++k)
                EXPECT_EQ(events[k].what, k % 2 == 0 ? "TriggerEnter" : "TriggerExit")
                    << self << " event " << k;
            // The one under the pointer at the stop (2) is the last to have entered, and is still inside.
            EXPECT_EQ(events.size() % 2, i == 2 ? 1u : 0u) << self;
        }
        EXPECT_EQ(enterOrder.back(), 2);
        EXPECT_EQ(scene.EntersAndExits("Pointer", "Segment").size(), 2 * 19u - 1);
        EXPECT_TRUE(Heard(scene.log, "Segment0", "CollisionEnter").empty()) << "segments are triggers";
    }
}

TEST(PrizeWheel2D, PegsHitTheFixedPointerOncePerPass) {
    struct Case {
        Pointer kind;
        const char* expected;  // the kind of contact each peg must raise
    };
    for (const Case c :
         {Case{Pointer::FixedSolid, "Collision"}, Case{Pointer::KinematicSolid, "Collision"},
          Case{Pointer::FixedTrigger, "Trigger"}, Case{Pointer::KinematicTrigger, "Trigger"}}) {
        SCOPED_TRACE(Name(c.kind));
        TestWorld world;
        PrizeWheel scene(world, c.kind);
        scene.turner->stopAt = 360.0f;
        world.RunSeconds(4.5f);

        const std::string other = c.expected == std::string("Trigger") ? "Collision" : "Trigger";
        for (int k = 0; k < kPegs; ++k) {
            const std::string self = "Peg" + std::to_string(k);
            const auto events = scene.EntersAndExits(self, "Pointer");
            ASSERT_EQ(events.size(), 2u) << self;
            EXPECT_EQ(events[0].what, std::string(c.expected) + "Enter") << self;
            EXPECT_EQ(events[1].what, std::string(c.expected) + "Exit") << self;
            EXPECT_TRUE(Heard(scene.log, self, other + "Enter").empty()) << self;
        }
        EXPECT_EQ(scene.EntersAndExits("Pointer", "Peg").size(), 2u * kPegs);
        if (c.expected != std::string("Collision")) continue;
        // The wheel's object, which holds the rigid body, hears its pegs' collisions too.
        EXPECT_EQ(Heard(scene.log, "Wheel", "CollisionEnter").size(), static_cast<std::size_t>(kPegs));
        const auto hit = Heard(scene.log, "Peg4", "CollisionEnter");
        ASSERT_EQ(hit.size(), 1u);
        const Collision2D& collision = hit[0].collision;
        EXPECT_EQ(collision.collider(), scene.pointer->GetComponent<BoxCollider2D>());
        EXPECT_EQ(collision.gameObject(), scene.pointer);
        EXPECT_EQ(collision.rigidbody(), scene.pointer->GetComponent<Rigidbody2D>());
        EXPECT_EQ(collision.otherRigidbody(), scene.wheel->GetComponent<Rigidbody2D>());
        ASSERT_GE(collision.contactCount(), 1);
        // Near the top the rim moves towards -x, into the pointer's right side: the normal points back out of
        // the pointer, and the pointer comes at the peg along +x. (The speed is what the transform moved
        // between two steps, one or two frames' worth, so only its direction is certain.)
        EXPECT_GT(collision.GetContact(0).normal.x, 0.7f);
        EXPECT_GT(collision.relativeVelocity().x, 1.0f);
        EXPECT_NEAR(collision.relativeVelocity().y, 0.0f, 1.0f);
    }
}

}  // namespace
