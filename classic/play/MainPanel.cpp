/*
 * Handles the buttons of the classic menu, mostly as small independent acts that switch two
 * panels, open a store page or write a setting. Methods ties each handler to the name by which
 * scene data and Invoke reach it. Start is the exception: it consumes the `levelscreen` request
 * left in GameConfigs and reopens the panel of the current mode. The unlock grants go through
 * DBManager or Database first or last, and also leave a flag in PlayerPrefs.
 */
#include "classic/play/MainPanel.h"

#include "classic/data/ClassicKeys.h"
#include "classic/data/DBManager.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/SceneHelpers.h"
#include "common/Progress.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace classic {

namespace {

// The grants go through the menu's DBManager when one is live; without it (its scene gone, or a scene that
// has none) they unlock through the store the same way, so a grant is never lost.
void OpenAllLevels() {
    if (DBManager* manager = DBManager::instance.get()) {
        manager->OpenAllLevels();
        return;
    }
    // Adds the catalogue's levels one by one, so the grant covers the levels listed at this
    // moment.
    Database& db = Database::Instance();
    for (const std::string& level : GameConfigs::Levels) db.addLevel(level);
}

void OpenAllCars() {
    if (DBManager* manager = DBManager::instance.get()) {
        manager->OpenAllCars();
        return;
    }
    Database& db = Database::Instance();
    for (const std::string& bus : GameConfigs::Busses) db.addBus(bus);
}

// The choice goes into the vehicle package's shared settings object; nothing is written to
// PlayerPrefs here.
void SetController(sdk::MobileController type) {
    sdk::VehicleSettings::Instance().SetMobileController(type);
}

}  // namespace

// These strings are the contract with scene data, so renaming a C++ method must leave its string
// alone. The odd spellings matter too: "ShowAD" and "ShowAd" are two separate entries.
void MainPanel::Methods(engine::MethodTable<MainPanel>& m) {
    m.Add("setting_game", &MainPanel::setting_game);
    m.Add("Settings_cancel", &MainPanel::Settings_cancel);
    m.Add("back_shop", &MainPanel::back_shop);
    m.Add("shop_menu", &MainPanel::shop_menu);
    m.Add("no", &MainPanel::no);
    m.Add("yes", &MainPanel::yes);
    m.Add("RateUs", &MainPanel::RateUs);
    m.Add("MoreGames", &MainPanel::MoreGames);
    m.Add("removeAD", &MainPanel::removeAD);
    m.Add("UnlOckallLevel", &MainPanel::UnlOckallLevel);
    m.Add("UnlockAllCars", &MainPanel::UnlockAllCars);
    m.Add("UnlockEverthing", &MainPanel::UnlockEverthing);
    m.Add("arrow_controller", &MainPanel::arrow_controller);
    m.Add("tilt_controller", &MainPanel::tilt_controller);
    m.Add("stering_controller", &MainPanel::stering_controller);
    m.Add("ShowAD", &MainPanel::ShowAD);
    m.Add("ShowAd", &MainPanel::ShowAd);
    m.Add("BackPlayAds", &MainPanel::BackPlayAds);
    m.Add("LevelComplete", &MainPanel::LevelComplete);
    m.Add("game_exit", &MainPanel::game_exit);
    m.Add("Reward", &MainPanel::Reward);
    m.Add("REQUEST_ADS", &MainPanel::REQUEST_ADS);
    m.Add("rewardCash", &MainPanel::rewardCash);
    // Reachable only through scene data that names them.
    m.Add("playbackad", &MainPanel::playbackad);
    m.Add("ShowAdWait", &MainPanel::ShowAdWait);
    m.Add("ShowAfterComplete", &MainPanel::ShowAfterComplete);
    m.Add("missiondone", &MainPanel::missiondone);
    m.Add("reward100Coins", &MainPanel::reward100Coins);
    m.Add("rewardOnGrage", &MainPanel::rewardOnGrage);
}

void MainPanel::Start() {
    if (!GameConfigs::levelscreen) return;
    // Cleared at once, so the request is served a single time and a later visit to the menu starts
    // on the main panel.
    GameConfigs::levelscreen = false;
    if (GameConfigs::SetMode == 1) SetShown(Starter, true);
    if (GameConfigs::SetMode == 2) SetShown(Timer, true);
    if (GameConfigs::SetMode == 3) SetShown(Hard, true);
    // Fires for any mode, even one outside 1 to 3 that shows no panel above.
    onNext.Invoke();
}

void MainPanel::setting_game() {
    SetShown(menu, false);
    SetShown(settings, true);
}
void MainPanel::Settings_cancel() {
    SetShown(menu, true);
    SetShown(settings, false);
}
// Opens the shop in place of the main panel, whatever the name suggests; shop_menu is the way
// back.
void MainPanel::back_shop() {
    SetShown(menu, false);
    SetShown(shop, true);
}
void MainPanel::shop_menu() {
    SetShown(menu, true);
    SetShown(shop, false);
}
// Closes the exit question and brings the main panel back; yes is the branch that quits.
void MainPanel::no() {
    SetShown(menu, true);
    SetShown(exit, false);
}
void MainPanel::yes() {
    engine::Application::Quit();
}

void MainPanel::RateUs() {
    // The identifier is appended as it is, so the prefix must already end where the identifier
    // belongs, including any separator.
    engine::Application::OpenURL(appDetailsAddress + engine::Application::identifier);
}
void MainPanel::MoreGames() {
    engine::Application::OpenURL(publisherAddress);
}

// Only records the flag; nothing on screen changes here.
void MainPanel::removeAD() {
    engine::PlayerPrefs::SetInt(ClassicKeys::removeads, 1);
}
// Unlocks the levels themselves, then records that the grant was made. UnlockAllCars follows the
// same order with its own key.
void MainPanel::UnlOckallLevel() {
    OpenAllLevels();
    engine::PlayerPrefs::SetInt(ClassicKeys::UN_level, 1);
}
void MainPanel::UnlockAllCars() {
    OpenAllCars();
    engine::PlayerPrefs::SetInt(ClassicKeys::UN_car, 1);
}
// Joins the ad, car and level grants. It records them under `UN_ALL` and `removeads`, and does not
// itself write `UN_car` or `UN_level`.
void MainPanel::UnlockEverthing() {
    engine::PlayerPrefs::SetInt(ClassicKeys::UN_ALL, 1);
    engine::PlayerPrefs::SetInt(ClassicKeys::removeads, 1);
    OpenAllCars();
    OpenAllLevels();
}

void MainPanel::arrow_controller() {
    SetController(sdk::MobileController::TouchScreen);
}
void MainPanel::tilt_controller() {
    SetController(sdk::MobileController::Gyro);
}
void MainPanel::stering_controller() {
    SetController(sdk::MobileController::SteeringWheel);
}
void MainPanel::ShowAD() {
    // Scheduled by name, so the string must match the entry in Methods. The target has an empty
    // body, so nothing visible follows after the second.
    Invoke("REQUEST_ADS", 1.0f);
}

void MainPanel::playbackad() {
    SetShown(ObjAdsWait, false);
}
// Hides the wait panel, the same act as playbackad.
void MainPanel::ShowAdWait() {
    SetShown(ObjAdsWait, false);
}
void MainPanel::ShowAfterComplete() {
    SetShown(lEVELcOPLETE, true);
}
// Does the work of ShowAdWait and ShowAfterComplete in one call.
void MainPanel::missiondone() {
    SetShown(ObjAdsWait, false);
    SetShown(lEVELcOPLETE, true);
}
// Adds to the saved total on every call, with no once-only check: two calls give 200.
// rewardOnGrage does the same with 2000.
void MainPanel::reward100Coins() {
    Progress::AddToInt("Gold", 100);
}
void MainPanel::rewardOnGrage() {
    Progress::AddToInt("Gold", 2000);
}

}  // namespace classic
