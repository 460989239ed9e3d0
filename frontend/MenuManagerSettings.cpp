// The menu's settings: difficulty, on-screen control, quality, volume, music and sound effects.
#include "frontend/MenuManager.h"

#include "common/Keys.h"
#include "common/SceneUi.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/QualitySettings.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Slider.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "services/AdsManager.h"

namespace frontend {

using SceneUi::SetShown;

namespace {

constexpr int kFirstRunDifficulty = 2;

}  // namespace

engine::Routine MenuManager::FirstFrameSettings() {
    // The routine resumes at the end of the frame, and only then are the stored settings applied.
    co_await engine::WaitForEndOfFrame{};
    SettingsCheck();
    if (engine::PlayerPrefs::GetInt(Keys::FirstTime, 0) == 1) {
        // A returning player's level is read and passed through the same method as a click, so it
        // is stored again unchanged and logged again.
        UpdateDIFFICULTYSelection(engine::PlayerPrefs::GetInt(Keys::DIFFICULTYLevel, 0));
    } else {
        SetShown(DifficulityPanel, true);
        // The first run starts at high. The level is stored here already, so a player who closes
        // the panel without choosing still has a difficulty. FirstTime is then set, and later
        // visits take the other branch.
        UpdateDIFFICULTYSelection(kFirstRunDifficulty);
        engine::PlayerPrefs::SetInt(Keys::FirstTime, 1);
    }
}

void MenuManager::SettingsCheck() {
    const float volume = engine::PlayerPrefs::GetFloat(Keys::audioVolume, 1.0f);
    // Moving the slider with a notification would call OnSliderValueChanged, which would store the
    // value just read and apply it a second time.
    if (audioSlider) audioSlider->SetValueWithoutNotify(volume);
    UpdateAudio(volume);
}

void MenuManager::UpdateAudio(float value) {
    engine::Debug::Log(engine::ToText(value));
    // The listener's volume is a static that holds the master volume. The value is not stored
    // here; OnSliderValueChanged does that before it calls this method.
    engine::AudioListener::volume = value;
}

void MenuManager::UpdateDIFFICULTYSelection(int qualityLevel) {
    // Row is the level, column is the panel: settings first, first-run second. Level 1 hides all
    // six marks, then shows the two in row 1, so both panels always agree.
    engine::GameObject* marks[3][2] = {{lowDIFFICULTYSelection, lowDIFFICULTYSelection1},
                                       {mediumDIFFICULTYSelection, mediumDIFFICULTYSelection1},
                                       {highDIFFICULTYSelection, highDIFFICULTYSelection1}};
    for (auto& pair : marks)
        for (engine::GameObject* mark : pair) SetShown(mark, false);
    // The range check guards the array index. A level outside 0 to 2 leaves every mark hidden, yet
    // is still stored and logged below.
    if (qualityLevel >= 0 && qualityLevel <= 2)
        for (engine::GameObject* mark : marks[qualityLevel]) SetShown(mark, true);
    engine::PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, qualityLevel);
    LogEvent("Diff_" + engine::ToText(engine::PlayerPrefs::GetInt(Keys::DIFFICULTYLevel, 0)));
}

void MenuManager::SaveDiffuclty() {
    // Saves nothing itself: UpdateDIFFICULTYSelection stored the level when it was chosen, and
    // this only reports the level that was confirmed.
    LogEvent("FirstTimeDiff_" + engine::ToText(engine::PlayerPrefs::GetInt(Keys::DIFFICULTYLevel, 0)));
}

void MenuManager::SetController(int Value) {
    if (adsManager) adsManager->LoadIADcondition();
    updateController(Value);
}

void MenuManager::updateController(int ControllerValue) {
    // All marks are cleared first so that at most one shows afterwards. The same number picks the
    // mark, the vehicle control and the stored value, so a new control needs its case here.
    SetShown(SteeringSelection, false);
    SetShown(ArrowSelection, false);
    SetShown(TiltSelection, false);
    auto& vehicle = sdk::VehicleSettings::Instance();
    switch (ControllerValue) {
        case 0:
            SetShown(SteeringSelection, true);
            vehicle.SetMobileController(sdk::MobileController::SteeringWheel);
            break;
        case 1:
            SetShown(ArrowSelection, true);
            vehicle.SetMobileController(sdk::MobileController::TouchScreen);
            break;
        case 2:
            SetShown(TiltSelection, true);
            vehicle.SetMobileController(sdk::MobileController::Gyro);
            break;
        // An unknown number leaves the vehicle's control as it was and shows no mark, but is still
        // written to the store.
        default:
            break;
    }
    engine::PlayerPrefs::SetInt(Keys::Controller, ControllerValue);
}

void MenuManager::SetLowQuality() {
    engine::QualitySettings::SetQualityLevel(0, true);
    UpdateQualitySelection(0);
}

void MenuManager::SetMediumQuality() {
    engine::QualitySettings::SetQualityLevel(1, true);
    UpdateQualitySelection(1);
}

void MenuManager::SetHighQuality() {
    engine::QualitySettings::SetQualityLevel(2, true);
    UpdateQualitySelection(2);
}

// Updates only the mark and the stored level. The engine's own level is set by the three callers,
// so calling this alone would not change the rendering.
void MenuManager::UpdateQualitySelection(int qualityLevel) {
    engine::GameObject* marks[] = {lowSelection, mediumSelection, highSelection};
    for (engine::GameObject* mark : marks) SetShown(mark, false);
    if (qualityLevel >= 0 && qualityLevel <= 2) SetShown(marks[qualityLevel], true);
    engine::PlayerPrefs::SetInt(Keys::qualityLevel, qualityLevel);
}

void MenuManager::OnSliderValueChanged(float value) {
    engine::PlayerPrefs::SetFloat(Keys::audioVolume, value);
    UpdateAudio(value);
}

void MenuManager::MusicOn() {
    // The stored flag is inverted: 0 means on and 1 means off. Code that reads this key must keep
    // that sense.
    engine::PlayerPrefs::SetInt(Keys::music, 0);
    SetShown(musicTick, true);
    SetShown(musicCross, false);
    if (engine::IsAlive(bgMusic))
        if (auto* source = bgMusic->GetComponent<engine::AudioSource>()) source->volume = 1.0f;
}

void MenuManager::MusicOff() {
    engine::PlayerPrefs::SetInt(Keys::music, 1);
    SetShown(musicTick, false);
    SetShown(musicCross, true);
    if (engine::IsAlive(bgMusic))
        if (auto* source = bgMusic->GetComponent<engine::AudioSource>()) source->volume = 0.0f;
}

void MenuManager::SFXOn() {
    // Inverted like the music flag, 0 for on. No audio source is touched here; only the store and
    // the two marks change.
    engine::PlayerPrefs::SetInt(Keys::sfx, 0);
    SetShown(sfxTick, true);
    SetShown(sfxCross, false);
}

void MenuManager::SFXOff() {
    engine::PlayerPrefs::SetInt(Keys::sfx, 1);
    SetShown(sfxTick, false);
    SetShown(sfxCross, true);
}

}  // namespace frontend
