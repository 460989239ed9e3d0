#pragma once

#include <vector>

#include "classic/play/SensorLevel.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace classic {

/// The parking-distance beeper on a vehicle: its trigger volume notices solid obstacles, and every frame the
/// gap between the obstacle's box and the body's box picks the beep level that sounds (closest level first).
class SensorScript : public engine::MonoBehaviour {
    ENGINE_METHODS(SensorScript)
public:
    engine::Ref<engine::Collider> myCol;        ///< the sensing trigger on this object
    engine::Ref<engine::Collider> carCollider;  ///< the vehicle body's collider
    std::vector<SensorLevel> levels;            ///< beep levels, closest first
    float distance = 2.0f;                      ///< the last measured gap
    float maxdistance = 1.0f;                   ///< the gap that gives the ratio 1
    engine::Vector3 point;                      ///< the last obstacle point
    engine::Vector3 collidePoint;               ///< the last body point
    bool mute = false;                          ///< set by the run at a win or failure
    engine::Ref<engine::Collider> col;  ///< the last solid collider reported inside (kept after it left)
    bool colliding = false;             ///< a solid collider is inside

    /// The level that the distance ratio selects (the first whose rate exceeds it), or -1.
    int ChooseLevel(float ratio) const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void PauseAll();
};

}  // namespace classic
