#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

/// The base of UI controls: the switch that makes them take input, also ruled by the canvas groups above.
/// A control takes the press of the pointer itself, so that a drag area behind it does not.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    /// The element that shows the control's state (its background); may be null.
    Ref<Graphic> targetGraphic;

    /// True when the control takes input: active, enabled, interactable and no canvas group above says no.
    virtual bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void OnComponentAwake() override;
};

}  // namespace engine
