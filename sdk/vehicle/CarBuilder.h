#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace sdk {

class CarController;

/// Puts together the package's standard car on an object, as the vehicle templates lay it out: a Rigidbody
/// and a CarController on the object, the body's box collider on "Colliders/Body" and the four wheels on
/// "Wheels/FrontLeft", "Wheels/FrontRight", "Wheels/RearLeft" and "Wheels/RearRight". The object's origin
/// is the car's centre on the ground; its forward axis is the car's.
class CarBuilder {
public:
    /// The measures of a car.
    struct Options {
        float mass = 1200.0f;                          ///< kilograms
        engine::Vector3 bodySize{1.8f, 1.2f, 4.2f};    ///< the body's box
        engine::Vector3 bodyCenter{0.0f, 0.8f, 0.0f};  ///< its centre above the origin
        float wheelRadius = 0.35f;
        float wheelbase = 2.8f;    ///< front to rear axle
        float track = 1.6f;        ///< left to right wheel
        float wheelHeight = 0.5f;  ///< the suspension's top above the origin
    };

    /// The body's floor rides this high over the ground, metres.
    static constexpr float kFloorClearance = 0.2f;
    /// The measures of a car of `mass` kilograms whose body box of `bodySize` rides kFloorClearance over the
    /// ground, with the axles `wheelbase` apart and the wheels `track` apart; the rest as Options gives it.
    static Options Measures(float mass, const engine::Vector3& bodySize, float wheelbase, float track);

    /// Adds the parts to `car` and returns its controller (the controller comes last, after the wheels).
    static CarController* Build(engine::GameObject& car, const Options& options);
    static CarController* Build(engine::GameObject& car) { return Build(car, Options{}); }
};

}  // namespace sdk
