#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The classic menu's side panels (options, about, free gold), its gold counter and the two one-time gold
/// gifts paid 10 s after the player visits an outside page.
class PanelController : public engine::MonoBehaviour {
    ENGINE_METHODS(PanelController)
public:
    // Set by the scene.
    engine::GameObject* options = nullptr;   ///< the options panel
    engine::GameObject* aboutus = nullptr;   ///< the about panel
    engine::GameObject* freegold = nullptr;  ///< the free-gold panel
    engine::GameObject* GoldText = nullptr;  ///< shows the gold balance
    std::string likeAddress;                 ///< the page the like gift sends the player to (none set)
    std::string voteAddress;                 ///< the page the vote gift sends the player to (none set)

    bool waitforUpdateGoldText = false;  ///< refresh the gold text every frame until it changes

    void Options();
    void About();
    void FreeGold();
    /// Hides the three panels.
    void CloseAll();
    /// Writes the gold balance into GoldText when it shows something else.
    void UpdateGoldText();
    /// Keeps refreshing the gold text until a reward lands in it.
    void ShowVideoAds();
    /// Opens the like page; its gift follows in 10 s.
    void LikeFacebook();
    /// Opens the vote page; its gift follows in 10 s.
    void Vote();
    /// The like gift: 1000 gold, once per store.
    void GiveFacebookGold();
    /// The vote gift: 1500 gold, once per store (shared with the warning gift).
    void GiveVote();

protected:
    void Update() override;

private:
    /// Shows panel `index` unless it was the one shown; the others hide.
    void Toogle(int index);
};

}  // namespace classic
