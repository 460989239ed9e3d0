#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// Leaves its object on only the first time it starts for a store ("1Time_Class_" + `UniqueId`). The object
/// counts as shown once it is on screen: a UI object under a disabled canvas (the menu behind its first-run
/// screen) is marked only when that canvas comes up, so a player who leaves before still gets to see it.
class ShowOneTime : public engine::MonoBehaviour {
    ENGINE_METHODS(ShowOneTime)
public:
    std::string UniqueId;  ///< names the stored flag

protected:
    void Start() override;
    void Update() override;

private:
    std::string Key() const { return "1Time_Class_" + UniqueId; }
    // Marks the object shown once it is on screen; hides it when another object of its id was shown first.
    void MarkWhenShown();

    bool marked_ = false;
};

}  // namespace classic
