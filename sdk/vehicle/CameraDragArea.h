#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/ui/IDragHandler.h"

namespace sdk {

/// The screen area that turns the chase camera: every drag over it is handed to the game through
/// VehicleEvents::cameraDrag, with the pointer's move since the previous drag event.
class CameraDragArea : public engine::MonoBehaviour, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace sdk
