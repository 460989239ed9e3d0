#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace classic {

class LevelEngine;

/// Result-screen buttons of the catalogue-driven opener: play again, next level, main menu.
class GameOverMenuController : public engine::MonoBehaviour {
    ENGINE_METHODS(GameOverMenuController)
public:
    engine::Ref<LevelEngine> levelEngine;  ///< the opener

    /// Opens the level (or free map) played again.
    void PlayAgain();
    /// Loads the classic menu.
    void MainMenu();
    /// Opens the level after the one played, when there is one.
    void NextLevel();
};

}  // namespace classic
