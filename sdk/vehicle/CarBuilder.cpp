/*
 * Assembles a drivable car under an object that is already in a scene. Build creates the collider
 * and wheel children first, then adds the Rigidbody and the CarController to the car itself and
 * hands the four wheels to the controller. An object without a scene is left unchanged and yields
 * null. Measures only fills in an Options and touches no object.
 */
#include "sdk/vehicle/CarBuilder.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "sdk/vehicle/CarController.h"

namespace sdk {

// The box is centred half its height above the clearance: a body 1.2 high gives 0.2 + 0.6 = 0.8,
// the default in Options.
CarBuilder::Options CarBuilder::Measures(float mass, const engine::Vector3& bodySize, float wheelbase,
                                         float track) {
    Options options;
    options.mass = mass;
    options.bodySize = bodySize;
    options.bodyCenter = {0.0f, kFloorClearance + 0.5f * bodySize.y, 0.0f};
    options.wheelbase = wheelbase;
    options.track = track;
    return options;
}

CarController* CarBuilder::Build(engine::GameObject& car, const Options& options) {
    engine::Scene* scene = car.scene();
    if (!scene) return nullptr;
    engine::GameObject& colliders = scene->CreateObject("Colliders", &car);
    engine::GameObject& body = scene->CreateObject("Body", &colliders);
    body.AddComponent<engine::BoxCollider>(options.bodySize, options.bodyCenter);

    engine::GameObject& wheels = scene->CreateObject("Wheels", &car);
    const float halfBase = 0.5f * options.wheelbase;
    const float halfTrack = 0.5f * options.track;
    struct Place {
        const char* name;
        float x;
        float z;
    };
    // This order fixes the indices of made, from which the controller's wheel fields are filled
    // below. Left is negative x and front positive z, as CarController::FindWheels sorts them.
    const Place places[] = {{"FrontLeft", -halfTrack, halfBase},
                            {"FrontRight", halfTrack, halfBase},
                            {"RearLeft", -halfTrack, -halfBase},
                            {"RearRight", halfTrack, -halfBase}};
    engine::WheelCollider* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& wheel = scene->CreateObject(places[i].name, &wheels);
        wheel.transform()->SetLocalPosition({places[i].x, options.wheelHeight, places[i].z});
        made[i] = wheel.AddComponent<engine::WheelCollider>();
        made[i]->radius = std::max(options.wheelRadius, 0.05f);
    }

    car.AddComponent<engine::Rigidbody>()->mass = std::max(options.mass, 1.0f);
    auto* controller = car.AddComponent<CarController>();
    controller->frontLeftWheel = made[0];
    controller->frontRightWheel = made[1];
    controller->rearLeftWheel = made[2];
    controller->rearRightWheel = made[3];
    return controller;
}

}  // namespace sdk
