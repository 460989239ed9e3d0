#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace classic {

class LevelEngine;
class Marketing;

/// The classic level panel: tabs of level buttons whose padlocks follow the unlocked levels, and a tab of
/// free maps bought with gold.
class LevelMenuController : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelMenuController)
public:
    // Set by the scene.
    Marketing* marketing = nullptr;                   ///< the garage, for its gold text
    engine::GameObject* missions = nullptr;           ///< first tab of level buttons
    engine::GameObject* missions2 = nullptr;          ///< second tab
    engine::GameObject* missions3 = nullptr;          ///< third tab
    engine::GameObject* freemode = nullptr;           ///< the free-map tab
    std::vector<engine::GameObject*> levelButtons;    ///< button i: level i of the catalogue
    std::vector<engine::GameObject*> FreeMapButtons;  ///< button j: free map j of the catalogue
    LevelEngine* levelEngine = nullptr;               ///< opens a bought free map
    engine::GameObject* FreeMapBuyingScreen = nullptr;
    engine::GameObject* FreeMapPriceText = nullptr;  ///< shows the price on the buying screen
    int last_freemap_click_index = 0;

    void ShowMissions();
    void ShowMissions2();
    void ShowMissions3();
    void ShowFreemode();
    /// Puts each padlock and free-map badge in line with the store.
    void CheckLevels();
    /// Opens a bought free map, or its buying screen.
    void FreeMapClick(int i);
    /// Buys the free map last clicked.
    void Buy();
    void CloseFreeMapBuyingScreen();
};

}  // namespace classic
