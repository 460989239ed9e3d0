#pragma once

#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class AdsManager;

namespace frontend {

/// The controller of the "Menu" scene: mode and level choice with the delayed scene loads, the cutscene,
/// the settings (difficulty, controls, quality, sound), the garage (browse, buy, unlock by videos, select),
/// the purchase grants and the coin rewards. Made afresh with every load of the menu; only the statics
/// outlive it.
class MenuManager : public engine::MonoBehaviour {
    ENGINE_METHODS(MenuManager)
public:
    /// The live menu controller: the first one created while none was live (weak: null once its scene is
    /// gone).
    static engine::Ref<MenuManager> instance;
    /// The cutscene has played since the program started or since a level was picked from the level list.
    static bool OnceInMainMenu;

    /// The mode names stored under "SelectedMode".
    static constexpr const char* kSimpleParking = "simpleParking";
    static constexpr const char* kFreeMode = "freeMode";
    static constexpr const char* kParkingJam = "parkingJam";
    /// Game seconds from a level choice to the start of its load.
    static constexpr float kLoadDelay = 2.0f;

    engine::Ref<AdsManager> adsManager;  ///< found when the menu is created

    // Mode, levels and loading.
    engine::GameObject* Menu = nullptr;              ///< the menu root
    std::vector<engine::GameObject*> levelBtns;      ///< element i opens level i + 1
    engine::GameObject* loadingPanel = nullptr;      ///< the full-screen loading panel
    engine::GameObject* loadingBar = nullptr;        ///< its image's fill shows the load
    int temp = 0;                                    ///< the level kept for the delayed load
    engine::Camera* CarCam = nullptr;                ///< the menu's car camera
    engine::GameObject* cutsceneCamera = nullptr;    ///< the cutscene's camera
    engine::GameObject* CutsceneTimeLine = nullptr;  ///< the cutscene's timeline player
    engine::GameObject* CutsceneSkip = nullptr;      ///< the skip button
    engine::GameObject* Character = nullptr;         ///< the character shown outside the cutscene

    // Settings.
    engine::GameObject* DifficulityPanel = nullptr;            ///< the first-run difficulty panel
    engine::GameObject* lowDIFFICULTYSelection = nullptr;      ///< the settings panel's low mark
    engine::GameObject* mediumDIFFICULTYSelection = nullptr;   ///< the settings panel's medium mark
    engine::GameObject* highDIFFICULTYSelection = nullptr;     ///< the settings panel's high mark
    engine::GameObject* lowDIFFICULTYSelection1 = nullptr;     ///< the first-run panel's low mark
    engine::GameObject* mediumDIFFICULTYSelection1 = nullptr;  ///< the first-run panel's medium mark
    engine::GameObject* highDIFFICULTYSelection1 = nullptr;    ///< the first-run panel's high mark
    engine::GameObject* SteeringSelection = nullptr;           ///< mark of the steering wheel
    engine::GameObject* ArrowSelection = nullptr;              ///< mark of the arrow buttons
    engine::GameObject* TiltSelection = nullptr;               ///< mark of tilt steering
    engine::GameObject* lowSelection = nullptr;                ///< mark of low quality
    engine::GameObject* mediumSelection = nullptr;             ///< mark of medium quality
    engine::GameObject* highSelection = nullptr;               ///< mark of high quality
    engine::GameObject* lowQualityButton = nullptr;            ///< the low-quality button
    engine::GameObject* mediumQualityButton = nullptr;         ///< the medium-quality button
    engine::GameObject* highQualityButton = nullptr;           ///< the high-quality button
    engine::Slider* audioSlider = nullptr;                     ///< master volume, 0 to 1
    engine::GameObject* musicTick = nullptr;                   ///< shown while music is on
    engine::GameObject* musicCross = nullptr;                  ///< shown while music is off
    engine::GameObject* sfxTick = nullptr;                     ///< shown while sound effects are on
    engine::GameObject* sfxCross = nullptr;                    ///< shown while sound effects are off
    engine::GameObject* bgMusic = nullptr;                     ///< the menu's music, with an audio source

    // Garage; the arrays are indexed by the car's garage index.
    std::vector<engine::GameObject*> carObjects;       ///< the showcase cars; one is shown
    int carNumber = 0;                                 ///< the car on show
    std::vector<float> power, weight, grip, handling;  ///< target fill of the statistic bars, 0 to 1
    engine::Image* powerBar = nullptr;                 ///< statistic bar: power
    engine::Image* weightBar = nullptr;                ///< statistic bar: weight
    engine::Image* gripBar = nullptr;                  ///< statistic bar: grip
    engine::Image* handlingBar = nullptr;              ///< statistic bar: handling
    std::vector<int> carPrice;                         ///< coin price of each car
    engine::Text* carPriceText = nullptr;              ///< price of the car on show
    engine::Text* scoreText = nullptr;                 ///< the coin balance
    engine::GameObject* lockedImage = nullptr;         ///< shown while the car on show is not owned
    engine::GameObject* selectBtn = nullptr;           ///< shown while the car on show is owned
    engine::GameObject* buyBtn = nullptr;              ///< shown while the car on show can be bought
    engine::GameObject* rewardedVideoBtn =
        nullptr;  ///< shown while the car on show can be unlocked by videos
    engine::Text* remainingRewardedVideoAds = nullptr;  ///< "videos still required / videos required"
    int videoCount = 0;                                 ///< videos that unlock the car on show
    engine::Prefab clickSound;                          ///< copied once per browse click
    engine::GameObject* MainMenu = nullptr;             ///< the main panel, shown after a car is chosen

    // Purchases.
    engine::GameObject* LevelUnlockEveryThing = nullptr;  ///< the unlock-everything offer

    // Mode, levels and loading.
    /// Stores a mode chosen in the menu; the puzzle mode goes on to its load at once.
    void SetModeName(const std::string& modeName);
    /// A level button: plays level `num` after the delay.
    void Select_Level(int num);
    /// The play button: plays the next level to beat after the delay.
    void PlayLevel();
    /// Loads free roam at once.
    void OpenFreeMode();
    /// Reached by Invoke 2 s after a level choice: starts the load of the chosen mode.
    void LoadWithDelay();
    /// Opens the level buttons up to the highest open level.
    void LevelUnlocking();
    /// Plays the cutscene the first time, and later asks for an interstitial that ends it.
    void startCutscene();
    /// Offers a rewarded video that ends the cutscene.
    void WatchAdtoSkipCutscene();
    /// Ends the cutscene.
    void endCutscene();
    /// Ends the cutscene and selects the car on show.
    void afterAdCutsecen();
    /// Opens a link, only while the device reports a connection.
    void OpenHyperLink(const std::string& url);
    /// Opens the privacy policy.
    void OnPressPrivacyURL();
    /// Ends the application.
    void QuitGame();
    /// Sends an analytics event named by the scene.
    void SendEvent(const std::string& eventName);
    /// Asks for an interstitial with nothing to run after it.
    void ShowInterstitial();
    /// Do nothing; kept for the scene's bindings and the delayed call.
    void LoadInterstitial();
    void LoadRewardedVideo();

    // Settings.
    /// Selects a difficulty: 0 low, 1 medium, 2 high (the name is the scene's).
    void UpdateDIFFICULTYSelection(int qualityLevel);
    /// The first-run panel's confirm button.
    void SaveDiffuclty();
    /// Selects the on-screen control: 0 steering wheel, 1 arrows, 2 tilt.
    void SetController(int Value);
    /// Quality 0, 1 or 2 of the engine, with the mark.
    void SetLowQuality();
    void SetMediumQuality();
    void SetHighQuality();
    /// The volume slider moved: stores and applies the volume.
    void OnSliderValueChanged(float value);
    /// Music switched on or off: stored, marked and applied to the menu's music.
    void MusicOn();
    void MusicOff();
    /// Sound effects switched on or off: stored and marked.
    void SFXOn();
    void SFXOff();

    // Garage.
    /// Shows car `number` with its controls and video counter.
    void EnableCar(int number);
    /// Browses to the next or previous car; after the last comes the first.
    void NextCar();
    void PreviousCar();
    /// Buys the car on show with coins; refused without a word when the balance is short.
    void BuyCar();
    /// Asks for a rewarded video that counts toward the car on show.
    void WatchVideoToUnlockCar();
    /// Makes the car on show the one that is driven.
    void SelectCar();
    /// Shows the driven car again.
    void ChangeCarbacktoSelectedCar();
    /// Plays the browse click (a copy of the click template).
    void CreateClickSound();

    // Purchases and coin rewards.
    /// The purchase grants: remove ads, every car, every level, all three.
    void RemoveAdsIAP_Success();
    void UnlockCarsIAP_Success();
    void UnlockLevelsIAP_Success();
    void BuyAllIAP_Success();
    /// Opens the unlock-everything offer unless everything was bought.
    void OpenunlockAllCars();
    /// +500 coins after a watched video.
    void ShowRewarded();
    /// +1000 coins after a watched video.
    void showRewardAd();
    /// +10000 coins at once.
    void FreeCash();

    /// Videos that unlock the car of garage index `car` (none for the first car, which is always owned).
    static int VideosToUnlock(int car);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine FirstFrameSettings();
    void SettingsCheck();
    void UpdateAudio(float value);
    void updateController(int ControllerValue);
    void UpdateQualitySelection(int qualityLevel);
    void RewardForWatchVideoToUnlockCar(int car);
    void setText(const std::string& s);
    /// Gives up a level choice whose scene is not there: the menu is usable again.
    void CancelLoad(const std::string& why);
    void LogEvent(const std::string& name) const;
};

}  // namespace frontend
