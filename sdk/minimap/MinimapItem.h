#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace sdk {

/// A place marked on the minimap: its icon, an object below the scene's minimap root, is shown and hidden
/// as the place comes and goes.
class MinimapItem : public engine::Behaviour {
public:
    engine::GameObject* icon = nullptr;  ///< the icon on the map (below the "Minimap" root)

    /// Puts the icon on the map.
    void ShowItem();
    /// Takes the icon off the map.
    void HideItem();
    /// True while the icon is on the map.
    bool IsShown() const;
};

}  // namespace sdk
