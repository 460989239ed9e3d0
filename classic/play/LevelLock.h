#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace classic {

/// A level button of the menu: shows a padlock while its level is locked (re-checked every second) and
/// opens the level through the scene's LevelLoader when unlocked.
class LevelLock : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelLock)
public:
    std::string level;                             ///< the level id
    engine::Ref<engine::GameObject> theLock;       ///< the padlock
    engine::Ref<engine::GameObject> theNumber;     ///< the level number
    engine::Color color = engine::Color::white();  ///< kept for the scene; unused
    bool locked = true;                            ///< the level is locked

    /// Reads whether the level is unlocked and shows the padlock or the number.
    void Check();
    /// The button: opens the level unless it is locked.
    void Click();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace classic
