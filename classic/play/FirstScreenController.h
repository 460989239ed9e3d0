#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Canvas;
}

namespace classic {

/// The one-time first-run screen of the classic menu; closing it brings up the menu's canvas.
class FirstScreenController : public engine::MonoBehaviour {
    ENGINE_METHODS(FirstScreenController)
public:
    engine::Canvas* mainCanvas = nullptr;  ///< the menu's canvas, set by the scene

    /// Hides the screen and enables the menu's canvas.
    void Close();
};

}  // namespace classic
