/*
 * Polls until the beeper on the same object has a body collider, then does nothing more.
 */
#include "classic/play/SensorConnectorForDrivo.h"

#include "classic/play/SensorScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "sdk/vehicle/CarController.h"

namespace classic {

void SensorConnectorForDrivo::Methods(engine::MethodTable<SensorConnectorForDrivo>& /*m*/) {}

void SensorConnectorForDrivo::Update() {
    if (OK) return;
    auto* beeper = GetComponent<SensorScript>();
    sdk::CarController* car = carController.get();
    if (!beeper || !car) return;
    for (engine::Transform* child : car->transform()->children()) {
        if (child->gameObject()->name != "Colliders") continue;
        if (auto* body = child->gameObject()->GetComponentInChildren<engine::Collider>())
            beeper->carCollider = body;
        // Stops at the first child of that name; if it holds no collider yet, the next frame tries
        // again.
        break;
    }
    // A collider that was already set also ends the polling, after this pass has had its chance to
    // replace it.
    if (beeper->carCollider) OK = true;
}

}  // namespace classic
