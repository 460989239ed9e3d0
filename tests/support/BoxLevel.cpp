/*
 * Fills a test world with a floor and fifty boxes that have rigid bodies. Half stand in a grid and
 * half are kept in a list, which Lift places above the floor's level and can raise again.
 */
#include "tests/support/BoxLevel.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

using engine::Vector3;

BoxLevel::BoxLevel(TestWorld& world, float floorSize) {
    auto& floor = world.Create("Floor");
    // The floor is 1 thick and centred at -0.5, so its top lies at height 0.
    floor.transform()->SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>(Vector3(floorSize, 1, floorSize));
    for (int i = 0; i < 50; ++i) {
        auto& box = world.Create("Box" + std::to_string(i));
        box.AddComponent<engine::BoxCollider>();
        box.AddComponent<engine::Rigidbody>();
        if (i < 25)
            box.transform()->SetPosition({(i % 5) * 3.0f, 0.5f, (i / 5) * 3.0f});
        else
            falling_.push_back(&box);
    }
    Lift();
}

void BoxLevel::Lift() {
    for (std::size_t i = 0; i < falling_.size(); ++i) {
        const int n = static_cast<int>(i);
        // Box n = 7 goes to x = 26, y = 3.5, z = 4.
        falling_[i]->transform()->SetPosition(
            {20.0f + (n % 5) * 3.0f, 2.0f + (n / 5) * 1.5f, (n % 5) * 2.0f});
        falling_[i]->transform()->SetRotation(engine::Quaternion::Euler(n * 7.0f, n * 11.0f, 0));
        falling_[i]->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero());
    }
}

}  // namespace testing_support
