#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

namespace sdk {

/// The skin store's screen: a panel with a select button for each product (bound to Select with the id).
class StoreScreen : public engine::MonoBehaviour {
    ENGINE_METHODS(StoreScreen)
public:
    engine::GameObject* panel = nullptr;  ///< the store's panel, hidden while closed

    /// Shows the panel.
    void Open();
    /// Hides the panel.
    void Close();
    /// Selects the product with that id (the store unlocks it first when it can).
    void Select(int id);
};

}  // namespace sdk
