// The menu's settings: difficulty, on-screen control, quality, volume, music and sound effects.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "frontend/MenuManager.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using engine::PlayerPrefs;
using frontend::MenuManager;
using sdk::MobileController;

class SettingsTest : public FrontendTest {
protected:
    void SetUp() override {
        RegisterScenes();
        StartServices();
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
    }
    MenuManager* menu = nullptr;
};

TEST_F(SettingsTest, EachControlShowsItsMarkSetsTheVehiclePackageAndIsStored) {
    struct Case {
        int value;
        const char* mark;  // null: none
        MobileController type;
    };
    for (const Case c : {Case{0, "SteeringSelection", MobileController::SteeringWheel},
                         Case{2, "TiltSelection", MobileController::Gyro},
                         Case{1, "ArrowSelection", MobileController::TouchScreen},
                         Case{7, nullptr, MobileController::TouchScreen}}) {
        menu->SetController(c.value);
        for (const char* mark : {"SteeringSelection", "ArrowSelection", "TiltSelection"})
            EXPECT_EQ(Object(mark).activeSelf(), c.mark && std::string(mark) == c.mark)
                << c.value << " " << mark;
        EXPECT_EQ(sdk::VehicleSettings::Instance().mobileController, c.type) << c.value;
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::Controller), c.value);
    }
}

TEST_F(SettingsTest, TheDifficultyShowsItsPairOfMarksAndAnOutOfRangeValueShowsNone) {
    menu->UpdateDIFFICULTYSelection(0);
    EXPECT_TRUE(Object("lowDIFFICULTYSelection").activeSelf());
    EXPECT_TRUE(Object("lowDIFFICULTYSelection1").activeSelf());
    EXPECT_FALSE(Object("highDIFFICULTYSelection").activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DIFFICULTYLevel), 0);
    menu->UpdateDIFFICULTYSelection(5);
    for (const char* mark :
         {"lowDIFFICULTYSelection", "mediumDIFFICULTYSelection1", "highDIFFICULTYSelection"})
        EXPECT_FALSE(Object(mark).activeSelf()) << mark;
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DIFFICULTYLevel), 5);
}

TEST_F(SettingsTest, QualityButtonsSetTheEngineLevelAndTheMarks) {
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(Click("highQualityButton"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(engine::QualitySettings::lastChangeAppliedExpensive());
    EXPECT_TRUE(Object("highSelection").activeSelf());
    EXPECT_FALSE(Object("lowSelection").activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::qualityLevel), 2);
    ASSERT_TRUE(Click("mediumQualityButton"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(Object("mediumSelection").activeSelf());
}

TEST_F(SettingsTest, TheSliderStoresAndAppliesTheVolume) {
    Object("audioSlider").GetComponent<engine::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::audioVolume), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.25f);

    // The next visit sets the slider to it and applies it at the end of its first frame.
    engine::AudioListener::volume = 1.0f;
    menu = OpenMenu();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.25f);
    EXPECT_FLOAT_EQ(Object("audioSlider").GetComponent<engine::Slider>()->value(), 0.25f);
}

TEST_F(SettingsTest, TheMusicAndSoundSwitchesStoreTheirStateAndMoveTheirMarks) {
    auto* music = Object("bgMusic").GetComponent<engine::AudioSource>();
    menu->MusicOff();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::music), 1);
    EXPECT_FALSE(Object("musicTick").activeSelf());
    EXPECT_TRUE(Object("musicCross").activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    menu->MusicOn();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::music, 7), 0);
    EXPECT_TRUE(Object("musicTick").activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    menu->SFXOff();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::sfx), 1);
    EXPECT_TRUE(Object("sfxCross").activeSelf());
    menu->SFXOn();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::sfx, 7), 0);
    EXPECT_TRUE(Object("sfxTick").activeSelf());
}

TEST_F(SettingsTest, TheFirstRunPanelConfirmsTheChosenDifficulty) {
    ASSERT_TRUE(Click("MenuCanvas/DifficulityPanel/MediumDifficultyButton"));
    ASSERT_TRUE(Click("MenuCanvas/DifficulityPanel/ConfirmButton"));
    EXPECT_FALSE(Active("DifficulityPanel"));
    EXPECT_TRUE(EventSent("Diff_1"));
    EXPECT_TRUE(EventSent("FirstTimeDiff_1"));
}

}  // namespace
