// World poses of objects below others: they follow every change above them, however often they are asked.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPosesBelowFollowEveryChangeAbove) {
    TestWorld world;
    Transform* root = world.Create("Root").transform();
    Transform* mid = world.Create("Mid", root->gameObject()).transform();
    Transform* leaf = world.Create("Leaf", mid->gameObject()).transform();
    Transform* other = world.Create("Other").transform();
    mid->SetLocalPosition({0, 0, 1});
    leaf->SetLocalPosition({1, 0, 0});
    other->SetPosition({0, 5, 0});
    // Each pose is read before and after the change, so that a kept pose would show as stale.
    ExpectNear(leaf->position(), {1, 0, 1});
    ExpectNear(leaf->forward(), {0, 0, 1});

    root->SetPosition({10, 0, 0});
    ExpectNear(leaf->position(), {11, 0, 1});
    mid->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(leaf->forward(), {1, 0, 0});
    ExpectNear(leaf->position(), {10, 0, 0});
    root->SetLocalScale({2, 2, 2});
    ExpectNear(leaf->position(), {10, 0, 0});
    ExpectNear(mid->position(), {10, 0, 2});
    ExpectNear(leaf->position(), {10, 0, 0});  // asked again: the same
    // Moving a sibling branch or an unrelated object leaves the pose as it is.
    other->SetPosition({0, 6, 0});
    ExpectNear(leaf->position(), {10, 0, 0});

    leaf->SetParent(other);  // the world pose stays, now below another object
    ExpectNear(leaf->position(), {10, 0, 0});
    other->SetPosition({0, 0, 0});
    ExpectNear(leaf->position(), {10, -6, 0});
    ExpectNear(leaf->forward(), {1, 0, 0});
    root->SetPosition({0, 0, 0});  // no longer above it
    ExpectNear(leaf->position(), {10, -6, 0});
    other->SetRotation(Quaternion::Euler(0, -90, 0));
    ExpectNear(leaf->forward(), {0, 0, 1});
    leaf->SetParent(nullptr);
    ExpectNear(leaf->forward(), {0, 0, 1});
}

}  // namespace
