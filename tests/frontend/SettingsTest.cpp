// The menu's settings: difficulty, on-screen control, quality, volume, music and sound effects.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Rect.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frontend/MenuManager.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

using engine::PlayerPrefs;
using frontend::MenuManager;
using sdk::MobileController;

// Every test starts from a freshly opened menu and then checks a change in up to three places: the
// marks on screen, the live engine or vehicle state, and the stored preference.
class SettingsTest : public FrontendTest {
protected:
    // Scenes and services are in place before the menu opens. A fatal assertion in SetUp makes
    // googletest skip the test body, so the tests use menu without checking it again.
    void SetUp() override {
        RegisterScenes();
        StartServices();
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
    }
    // Refers to the menu of the last OpenMenu call, so a test that opens the menu again must
    // assign the new one.
    MenuManager* menu = nullptr;
};

TEST_F(SettingsTest, EachControlShowsItsMarkSetsTheVehiclePackageAndIsStored) {
    struct Case {
        int value;
        const char* mark;  // null: none
        MobileController type;
    };
    // The rows run in this order on one menu, so each row also proves that the mark of the row
    // before went out.
    for (const Case c : {Case{0, "SteeringSelection", MobileController::SteeringWheel},
                         Case{2, "TiltSelection", MobileController::Gyro},
                         Case{1, "ArrowSelection", MobileController::TouchScreen},
                         Case{7, nullptr, MobileController::TouchScreen}}) {
        menu->SetController(c.value);
        // For the null mark the check on c.mark comes first, since comparing a string with a null
        // pointer is undefined. All three marks are then expected off.
        for (const char* mark : {"SteeringSelection", "ArrowSelection", "TiltSelection"})
            EXPECT_EQ(Object(mark).activeSelf(), c.mark && std::string(mark) == c.mark)
                << c.value << " " << mark;
        EXPECT_EQ(sdk::VehicleSettings::Instance().mobileController, c.type) << c.value;
        // The number is stored as given, so 7 is kept although no mark belongs to it.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::Controller), c.value);
    }
}

TEST_F(SettingsTest, TheDifficultyShowsItsPairOfMarksAndAnOutOfRangeValueShowsNone) {
    menu->UpdateDIFFICULTYSelection(0);
    EXPECT_TRUE(Object("lowDIFFICULTYSelection").activeSelf());
    EXPECT_TRUE(Object("lowDIFFICULTYSelection1").activeSelf());
    EXPECT_FALSE(Object("highDIFFICULTYSelection").activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DIFFICULTYLevel), 0);
    // The low pair is still lit from the call before, so this call has to clear it. The 5 is
    // stored unclamped.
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
    // No frame runs before the checks, so the slider's change has to reach the preference and the
    // listener within this call.
    Object("audioSlider").GetComponent<engine::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::audioVolume), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.25f);

    // The next visit sets the slider to it and applies it at the end of its first frame.
    engine::AudioListener::volume = 1.0f;
    menu = OpenMenu();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.25f);
    EXPECT_FLOAT_EQ(Object("audioSlider").GetComponent<engine::Slider>()->value(), 0.25f);
}

// A finger takes the slider in a rectangle of its own; pressed and dragged along it, it sets the volume by
// its place on the track, up to the ends, and the knob follows.
TEST_F(SettingsTest, AFingerAlongTheSliderSetsTheVolumeByItsPlace) {
    ASSERT_TRUE(Click("MenuCanvas/DifficulityPanel/ConfirmButton"));  // the first visit's panel covers it
    ASSERT_TRUE(Click("SettingsButton"));
    world.Frame();
    const engine::Rect track = engine::RectTransform::ScreenRectOf(&Object("audioSlider"));
    ASSERT_GT(track.width, 0.0f);
    const engine::Rect panel = engine::RectTransform::ScreenRectOf(&Object("SettingsPanel"));
    EXPECT_LT(track.width, panel.width) << "a rectangle of its own, not the whole panel";
    // The front hit is the one that gets the pointer. The list must not be empty before front() is
    // read.
    const auto hits = engine::EventSystem::RaycastAll(track.center());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &Object("audioSlider"))
        << "covered by " << hits.front().gameObject->name;

    const float y = track.center().y;
    // Turns a share of the track into a screen x. With a left edge at 100 and a width of 200, 0.75
    // gives 250 and -0.5 gives 0, which is off the track.
    const auto at = [&](float share) { return track.xMin() + track.width * share; };
    // The first call presses and the later ones move the same held finger. The frame lets the
    // slider take in the pointer before the preference is read, and the default of -1 keeps a
    // missing key from passing as volume 0.
    const auto volumeAfter = [&](float share, bool press) {
        if (press)
            engine::Input::PointerDown(at(share), y);
        else
            engine::Input::PointerMove(at(share), y);
        world.Frame();
        return PlayerPrefs::GetFloat(Keys::audioVolume, -1.0f);
    };
    EXPECT_NEAR(volumeAfter(0.75f, true), 0.75f, 0.001f);
    EXPECT_NEAR(volumeAfter(0.5f, false), 0.5f, 0.001f);
    EXPECT_NEAR(volumeAfter(0.2f, false), 0.2f, 0.001f);
    EXPECT_NEAR(engine::AudioListener::volume, 0.2f, 0.001f);
    EXPECT_NEAR(Object("Handle").GetComponent<engine::RectTransform>()->anchorMin.x, 0.2f, 0.001f);
    EXPECT_EQ(volumeAfter(-0.5f, false), 0.0f) << "past the left end";
    EXPECT_EQ(volumeAfter(1.5f, false), 1.0f) << "past the right end";
    // Letting go beyond the right end must leave the volume at the limit the drag reached.
    engine::Input::PointerUp(at(1.5f), y);
    world.Frame();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
}

TEST(SettingsScript, SwipesAndTapsOnTheSliderWriteTheVolume) {
    const testing_support::TempDir data;
    // The game runs on a directory of its own, so the volume it prints comes from this script and
    // not from earlier preferences.
    const testing_support::CommandRun run =
        testing_support::RunGame("--scene Menu --data-dir " + data.path().string() + " --script " +
                                 std::string(SOURCE_ROOT) + "/content/scripts/menu_volume.play");
    EXPECT_EQ(run.status, 0) << run.out;
    // The newline belongs to the match: without it, a value such as 0.5 would pass as well.
    EXPECT_NE(run.out.find("pref audioVolume=0\n"), std::string::npos) << run.out;
}

TEST_F(SettingsTest, TheMusicAndSoundSwitchesStoreTheirStateAndMoveTheirMarks) {
    auto* music = Object("bgMusic").GetComponent<engine::AudioSource>();
    menu->MusicOff();
    // The stored switch is inverted: 1 means off and 0 means on.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::music), 1);
    EXPECT_FALSE(Object("musicTick").activeSelf());
    EXPECT_TRUE(Object("musicCross").activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    menu->MusicOn();
    // The default of 7 tells a stored 0 from a key that was never written.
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
    // The full path names the button inside the first-run panel. Medium is difficulty 1, which is
    // the number at the end of both events.
    ASSERT_TRUE(Click("MenuCanvas/DifficulityPanel/MediumDifficultyButton"));
    ASSERT_TRUE(Click("MenuCanvas/DifficulityPanel/ConfirmButton"));
    EXPECT_FALSE(Active("DifficulityPanel"));
    EXPECT_TRUE(EventSent("Diff_1"));
    EXPECT_TRUE(EventSent("FirstTimeDiff_1"));
}

}  // namespace
