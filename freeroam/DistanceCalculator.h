#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"

namespace engine {
class Image;
}

namespace freeroam {

/// The distance mission's progress panel: moves a car icon along a track as the tracker on the car fills
/// the bar, and counts the mission's task once the bar is almost full.
class DistanceCalculator : public engine::MonoBehaviour {
    ENGINE_METHODS(DistanceCalculator)
public:
    engine::Transform* carImage = nullptr;        ///< the icon that moves along the track
    engine::Transform* startTransform = nullptr;  ///< one end of the track
    engine::Transform* endTransform = nullptr;    ///< the other end
    engine::Image* fillImage = nullptr;           ///< the bar the car's tracker fills
    bool completed = false;                       ///< this run's task was counted

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace freeroam
