/*
 * Looks up the stop's zone on waking and switches it off at once. A later report goes to the run
 * on `startPoint`, which receives both this stop and the reporting zone.
 */
#include "classic/play/BusStopScript.h"

#include "classic/play/BusStopAreaScript.h"
#include "classic/play/StartPointScript.h"
#include "engine/GameObject.h"

namespace classic {

void BusStopScript::Methods(engine::MethodTable<BusStopScript>& /*m*/) {}

void BusStopScript::Awake() {
    area = GetComponentInChildren<BusStopAreaScript>(true);
    if (BusStopAreaScript* zone = area.get()) zone->Deactivate();
}

void BusStopScript::StopDetected(BusStopAreaScript* reporter) {
    if (!enabled || !startPoint) return;
    if (auto* run = startPoint->GetComponent<StartPointScript>()) run->NextStop(this, reporter);
}

}  // namespace classic
