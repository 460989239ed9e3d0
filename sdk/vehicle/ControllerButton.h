#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace sdk {

/// An on-screen pedal or arrow: held down by the pointer, it holds its entry of MobileInput at 1; released
/// (or switched off while held) it lets go. Sits on a UI element that the pointer can hit.
class ControllerButton : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    /// What the button stands for.
    enum class Kind { Gas, Brake, Handbrake, Left, Right };

    Kind kind = Kind::Gas;

    /// True while the pointer holds the button.
    bool pressed() const { return pressed_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Write(float value) const;
    bool pressed_ = false;
};

}  // namespace sdk
