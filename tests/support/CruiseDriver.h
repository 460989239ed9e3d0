#pragma once

#include <limits>

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "sdk/vehicle/CarController.h"

namespace testing_support {

/// The benchmarks' driver: holds the car at a walking pace and, once it is past `turnPastZ` (at once by
/// default), on full lock, so that it drives round a tight circle for as long as the run lasts.
class CruiseDriver : public engine::MonoBehaviour {
public:
    sdk::CarController* car = nullptr;
    float speed = 12.0f;  // km/h
    float turnPastZ = -std::numeric_limits<float>::infinity();

    void FixedUpdate() override {
        if (!car) return;
        turning_ = turning_ || car->transform()->position().z > turnPastZ;
        car->SetScriptedInput(car->speed < speed ? 0.5f : 0.0f, turning_ ? 1.0f : 0.0f);
    }

private:
    bool turning_ = false;
};

}  // namespace testing_support
