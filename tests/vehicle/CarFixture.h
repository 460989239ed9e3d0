#pragma once

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

namespace vehicle_test {

/// A flat floor (its top at y = 0) and one standard car at the origin facing +z, settled on its wheels.
class CarWorld : public testing_support::TestWorld {
public:
    explicit CarWorld(float floorHalfSize = 200.0f) {
        engine::GameObject& floor = Create("Floor");
        floor.transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(
            engine::Vector3(2.0f * floorHalfSize, 1.0f, 2.0f * floorHalfSize));
        carObject = &Create("Car");
        carObject->tag = "Player";
        carObject->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        car = sdk::CarBuilder::Build(*carObject);
        body = car->rigidbody();
    }

    engine::GameObject* carObject = nullptr;
    sdk::CarController* car = nullptr;
    engine::Rigidbody* body = nullptr;

private:
    engine::GameObject* canvas_ = nullptr;

public:
    /// Lets the car drop onto its wheels and come to rest.
    void Settle() { RunSeconds(2.0f); }
    engine::Vector3 position() const { return carObject->transform()->position(); }
    /// The car's heading in degrees about the up axis (0 along +z, positive towards +x).
    float heading() const { return carObject->transform()->eulerAngles().y; }
    float velocity() const { return body->velocity().magnitude(); }

    /// A UI element with an image (so the pointer hits it) on a screen canvas, centred at `position` pixels
    /// from the screen's centre.
    engine::GameObject& UiElement(const std::string& name, const engine::Vector2& position,
                                  const engine::Vector2& size) {
        if (!canvas_) {
            canvas_ = &Create("Canvas");
            engine::RectTransform::Of(canvas_);
            canvas_->AddComponent<engine::Canvas>();
        }
        engine::GameObject& go = Create(name, canvas_);
        engine::RectTransform* rect = engine::RectTransform::Of(&go);
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        go.AddComponent<engine::Image>();
        return go;
    }

    /// A static wall across the way at that distance ahead of the origin.
    engine::GameObject& Wall(float z) {
        engine::GameObject& wall = Create("Wall");
        wall.transform()->SetPosition({0.0f, 1.0f, z});
        wall.AddComponent<engine::BoxCollider>(engine::Vector3(10.0f, 2.0f, 0.5f));
        return wall;
    }
};

/// The signed difference b - a of two headings, in -180..180.
inline float HeadingChange(float a, float b) {
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace vehicle_test
