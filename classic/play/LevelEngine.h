#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

class LoadingScript;

/// Opens unlocked levels and free maps by their 1-based catalogue index behind a loading panel.
class LevelEngine : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelEngine)
public:
    engine::Ref<engine::GameObject> LoadingPanel;  ///< shown while the level loads
    engine::Ref<LoadingScript> loadingScript;      ///< the loader

    /// Opens the level at `index` (1-based) when it is unlocked; otherwise (or outside the catalogue)
    /// nothing.
    void OpenLevel(int index);
    /// Opens the free map at `index` (1-based) when it is open; otherwise nothing.
    void OpenFreeMap(int index);
};

}  // namespace classic
