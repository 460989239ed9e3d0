#pragma once

#include "engine/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventOf.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off control. A click or submit flips it while interactable; a change raises onValueChanged with the
/// new state. In a group, turning one on turns the others off, and the last one on stays on unless the group
/// allows switching all off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// The check mark: enabled exactly while the toggle is on.
    Ref<Graphic> graphic;
    /// Raised with the new state when it changes.
    UIEventOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state (a group may keep it on); raises onValueChanged when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return group_.get(); }
    /// Moves the toggle into a group (null: out of any); turning the others off when this one is on.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnComponentEnable() override;
    void OnComponentDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
