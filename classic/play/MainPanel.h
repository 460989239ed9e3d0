#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The button handler of the classic menu's main panel: its side panels, the store links, the driving
/// control choice and the classic grants (remove ads, unlock levels, vehicles, everything).
class MainPanel : public engine::MonoBehaviour {
    ENGINE_METHODS(MainPanel)
public:
    // Set by the scene.
    engine::UIEvent onNext;                      ///< fired when the panel reopens a mode panel
    engine::GameObject* menu = nullptr;          ///< the main panel
    engine::GameObject* exit = nullptr;          ///< the exit question
    engine::GameObject* settings = nullptr;      ///< the settings panel
    engine::GameObject* shop = nullptr;          ///< the shop panel
    engine::GameObject* Hard = nullptr;          ///< mode panel of band 3
    engine::GameObject* Starter = nullptr;       ///< mode panel of band 1
    engine::GameObject* Timer = nullptr;         ///< mode panel of band 2
    engine::GameObject* lEVELcOPLETE = nullptr;  ///< a level-complete panel
    engine::GameObject* ObjAdsWait = nullptr;    ///< an advertisement-wait panel
    std::string appDetailsAddress;               ///< store page prefix; the app's identifier follows it
    std::string publisherAddress;                ///< the publisher's store page

    void setting_game();
    void Settings_cancel();
    void back_shop();
    void shop_menu();
    void no();
    void yes();
    /// Opens the app's own store page.
    void RateUs();
    /// Opens the publisher's store page.
    void MoreGames();
    void removeAD();
    void UnlOckallLevel();
    void UnlockAllCars();
    void UnlockEverthing();
    void arrow_controller();
    void tilt_controller();
    void stering_controller();
    void ShowAD();
    void ShowAd() {}
    void BackPlayAds() {}
    void LevelComplete() {}
    void game_exit() {}
    void Reward() {}
    void REQUEST_ADS() {}
    void rewardCash(std::string /*reward*/) {}

protected:
    void Start() override;

private:
    void playbackad();
    void ShowAdWait();
    void ShowAfterComplete();
    void missiondone();
    void reward100Coins();
    void rewardOnGrage();
};

}  // namespace classic
