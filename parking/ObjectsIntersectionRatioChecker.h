#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parking {

/// Shows on a bay how much of the player's car is inside it; for display only, the judge decides the win.
class ObjectsIntersectionRatioChecker : public engine::MonoBehaviour {
    ENGINE_METHODS(ObjectsIntersectionRatioChecker)
public:
    bool Debug = false;                            ///< shows the share as text
    engine::Text* PercentageText = nullptr;        ///< the debug text
    engine::Image* ParkingFillImage = nullptr;     ///< the share as a fill
    float percentageInside = 0.0f;                 ///< the last measured share, percent
    engine::Ref<engine::Collider> objectCollider;  ///< the bay's own collider, found before the first frame

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace parking
