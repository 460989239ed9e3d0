#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
}

namespace freeroam {

/// On the player's car: sums the distance driven since a distance mission was accepted and fills the
/// mission's bar with the share of `maxDistance` covered, with a lag of about a second.
class DistanceTracker : public engine::MonoBehaviour {
    ENGINE_METHODS(DistanceTracker)
public:
    engine::Image* distanceImage = nullptr;  ///< the bar it fills (the progress panel's)
    float maxDistance = 1000.0f;             ///< world units that fill the bar
    float totalDistance = 0.0f;              ///< driven since the mission's acceptance
    engine::Vector3 previousLoc;             ///< the car's position at the last measurement
    bool flag = true;                        ///< allows the tracker's own task count

    /// A distance mission was accepted: enabled, measuring from here and from nothing.
    void BeginMission();

protected:
    void Update() override;
};

}  // namespace freeroam
