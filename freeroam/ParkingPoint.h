#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

namespace engine {
class Image;
}
namespace sdk {
class MinimapItem;
}

namespace freeroam {

/// The spot of a parking mission: a bar fills while the player's car stays in it, empties when the car
/// leaves, and counts one task when it is full.
class ParkingPoint : public engine::MonoBehaviour {
    ENGINE_METHODS(ParkingPoint)
public:
    engine::GameObject* fillCanvas = nullptr;  ///< the bar's canvas, shown while the car stands in the spot
    engine::Image* fillImage = nullptr;        ///< the bar; its fill amount is the progress
    float fillSpeed = 1.0f;                    ///< scales the physics step's time into the fill rate
    sdk::MinimapItem* location = nullptr;      ///< the spot's icon on the minimap

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;

private:
    void Empty();
    void SetSound(bool on);
};

}  // namespace freeroam
