#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace sdk {
class CarController;
}

namespace classic {

/// Links the beeper on its object to the body collider of the vehicle package's car ("Colliders" below the
/// car controller's object), retrying every frame until the template has it.
class SensorConnectorForDrivo : public engine::MonoBehaviour {
    ENGINE_METHODS(SensorConnectorForDrivo)
public:
    engine::Ref<sdk::CarController> carController;  ///< the car whose body is measured
    bool OK = false;                                ///< the link is made

protected:
    void Update() override;
};

}  // namespace classic
