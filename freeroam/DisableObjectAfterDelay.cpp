#include "freeroam/DisableObjectAfterDelay.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "parking/CarCollisions.h"

namespace freeroam {

void DisableObjectAfterDelay::Methods(engine::MethodTable<DisableObjectAfterDelay>& m) {
    m.Add("DisableNow", &DisableObjectAfterDelay::DisableNow);
}

void DisableObjectAfterDelay::OnEnable() {
    // Counted from this showing: an earlier one's call would hide the object too soon.
    CancelInvoke("DisableNow");
    Invoke("DisableNow", delay);
}

void DisableObjectAfterDelay::DisableNow() {
    carObject = engine::FindObjectOfType<parking::CarCollisions>();
    if (carObject)
        if (auto* body = carObject->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    gameObject()->SetActive(false);
}

}  // namespace freeroam
