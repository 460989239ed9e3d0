#pragma once

#include <string>

#include "engine/Routine.h"

namespace engine {
class GameObject;
}

/// Leaving a scene for another behind a loading bar.
class SceneLoad {
public:
    /// From the next frame on, loads the scene while the image on `loadingBar` (if any) fills with the
    /// load's progress, and lets it in once the load is nine tenths done.
    static engine::Routine BehindBar(std::string sceneName, engine::GameObject* loadingBar);
};
