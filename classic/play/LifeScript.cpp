/*
 * Listens to the vehicle package's shared collision event while enabled and forwards the hits of
 * its own vehicle to the run.
 */
#include "classic/play/LifeScript.h"

#include "classic/play/StartPointScript.h"
#include "engine/GameObject.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleEvents.h"

namespace classic {

void LifeScript::Methods(engine::MethodTable<LifeScript>& m) {
    m.Add("collide", &LifeScript::collide);
}

void LifeScript::OnEnable() {
    // The handler captures a Ref instead of `this` and checks it on each call, so it never relies
    // on the script still being there.
    engine::Ref<LifeScript> self(this);
    subscription_ =
        sdk::VehicleEvents::playerCollision.Add([self](sdk::CarController* car, const engine::Collision&) {
            LifeScript* script = self.get();
            if (script && car && car->gameObject() == script->gameObject()) script->collide();
        });
}

void LifeScript::OnDisable() {
    // -1 marks "not subscribed", so 0 counts as a valid id.
    if (subscription_ >= 0) sdk::VehicleEvents::playerCollision.Remove(subscription_);
    subscription_ = -1;
}

void LifeScript::collide() {
    if (StartPointScript* run = sp.get()) run->collide();
}

}  // namespace classic
