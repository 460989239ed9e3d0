/*
 * Each time the object is enabled, DisableNow is scheduled by its registered name and deactivates
 * the object after the delay.
 */
#include "parkingjam/DelayedObjectDisabler.h"

#include "engine/GameObject.h"

namespace parkingjam {

void DelayedObjectDisabler::Methods(engine::MethodTable<DelayedObjectDisabler>& m) {
    m.Add("DisableNow", &DelayedObjectDisabler::DisableNow);
}

void DelayedObjectDisabler::OnEnable() {
    Invoke("DisableNow", delay);
}

void DelayedObjectDisabler::DisableNow() {
    gameObject()->SetActive(false);
}

}  // namespace parkingjam
