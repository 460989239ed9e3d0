#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

class BusStopAreaScript;

/// One stop of a classic level: passes its zone's report to the level run while it is the open stop.
class BusStopScript : public engine::MonoBehaviour {
    ENGINE_METHODS(BusStopScript)
public:
    engine::Ref<engine::GameObject> startPoint;  ///< the object with the level's run (set by the run)
    bool enabled = true;                         ///< accepts a report
    int id = 0;                                  ///< index in the run's stops (set by the run)
    engine::Ref<BusStopAreaScript> area;         ///< the stop's zone, found among the children
    bool destroyed = false;                      ///< kept for the scenes; unused

    /// Reports the stop to the run of `startPoint`, while `enabled`.
    void StopDetected(BusStopAreaScript* reporter);

protected:
    void Awake() override;
};

}  // namespace classic
