// Level loading: the selector, the loading scene and the menu's bar, the next-level request, pause and the
// menu's level buttons and mode panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic/data/DBManager.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LevelLoader.h"
#include "classic/play/LevelLock.h"
#include "classic/play/LevelOpen.h"
#include "classic/play/LevelSelector.h"
#include "classic/play/LoadScene.h"
#include "engine/AsyncOperation.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using classic::GameConfigs;
using classic::LevelLoader;
using engine::PlayerPrefs;
using testing_support::TestWorld;

namespace {

// The classic scenes as empty stand-ins, so that loads by name have somewhere to go.
void EmptyClassicBuild() {
    // Clearing first makes these three names the whole build list, whatever a previous test
    // registered. The callbacks add nothing to the scenes, so after a load only the active scene's
    // name can be checked.
    engine::SceneManager::ClearBuild();
    for (const char* name : {"0-MENU", "LoadingScene", "1-ASIL BOLUM"})
        engine::SceneManager::AddToBuild(name, [](engine::Scene&) {});
}

// Dereferences the active scene without a check, so one must be active when this is called.
std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene()->name();
}

// Each case runs in its own world. "LoadingLevel" is stored before the selector is added, and one
// frame later the child is either left on or switched off.
TEST(ClassicLoading, TheSelectorMatchesNamesExactlyAndSharedGroundByItsCommaList) {
    struct Case {
        const char* name;
        bool shared;
        const char* id;
        bool on;
    };
    // "33" stays off for "3", so a plain name must match as a whole. "3,4,5" matches "4" but not
    // "45", so the list is split at its commas and not searched as text. "a, b" does not match
    // "b", because the space stays part of the second entry.
    for (const Case& c : {Case{"3", false, "3", true}, Case{"33", false, "3", false},
                          Case{"3,4,5", true, "4", true}, Case{"3,4,5", true, "45", false},
                          Case{"3,4,5", false, "4", false}, Case{"FunMap1,FunMap2", true, "FunMap2", true},
                          Case{"FunMap1,FunMap2", true, "FunMap12", false}, Case{"a, b", true, "b", false}}) {
        TestWorld world;
        PlayerPrefs::SetString("LoadingLevel", c.id);
        auto& levels = world.Create("Levels");
        auto& child = world.Create(c.name, &levels);
        // The tag is what makes the comma list count: the same name "3,4,5" with id "4" is on with
        // the tag and off without it.
        if (c.shared) child.tag = "mekan";
        levels.AddComponent<classic::LevelSelector>();
        world.Frame();
        EXPECT_EQ(child.activeSelf(), c.on) << c.name << " for " << c.id;
    }
}

TEST(ClassicLoading, TheLoadingSceneShowsPercentAndSliderAndLetsTheSceneInAtNinetyPercent) {
    TestWorld world;
    EmptyClassicBuild();
    // Spreads the load over several frames, so that the "0 %" state can be seen before the scene
    // is let in.
    engine::SceneManager::asyncLoadFrames = 9;
    auto& panel = world.Create("Loading");
    // The panel stays inactive while its fields are filled in, so the component comes to life with
    // its text, slider and notice already in place.
    panel.SetActive(false);
    auto* loader = panel.AddComponent<classic::LoadScene>();
    loader->ProgressText = world.Create("Progress", &panel).AddComponent<engine::Text>();
    loader->loadingslider = world.Create("Slider", &panel).AddComponent<engine::Slider>();
    auto& notice = world.Create("Loadingtext", &panel);
    loader->Loadingtext = &notice;
    panel.SetActive(true);
    world.Frame();
    EXPECT_EQ(loader->ProgressText->text, "0 %");
    EXPECT_TRUE(notice.activeSelf());
    // The frame limit ends the loop if the load never finishes; the check after the loop then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 30 && ActiveScene() != "1-ASIL BOLUM"; ++frame) {
        // The operation may not exist yet, hence the null test. The checks inside apply to the
        // frames in which the scene is allowed in but has not yet become the active one.
        if (loader->asyncLoad && loader->asyncLoad->allowSceneActivation) {
            EXPECT_EQ(loader->ProgressText->text, "100 %");
            EXPECT_FLOAT_EQ(loader->loadingslider->value(), 1.0f);
            EXPECT_FALSE(notice.activeSelf());
        }
        world.Frame();
    }
    EXPECT_EQ(ActiveScene(), "1-ASIL BOLUM");
}

// The load operation here is made by hand and has no scene behind it. Its progress therefore stays
// at 0.9, and a change in the bar or in the permission comes from the loader alone.
TEST(ClassicLoading, TheMenuBarFillsByTheProgressAndHoldsItsTextBelowAHundred) {
    TestWorld world;
    auto* loader = world.Make<LevelLoader>("LevelLoader");
    auto& screen = world.Create("LoadingScreen");
    loader->LoadingScreen = &screen;
    auto* bar = world.Create("Bar", &screen).AddComponent<engine::Image>();
    loader->loadingBar = bar;
    loader->percent = world.Create("Percent", &screen).AddComponent<engine::Text>();
    world.Frame();
    auto load = std::make_shared<engine::AsyncOperation>();
    load->progress = 0.9f;
    // Starts out refused, so that the later true can only have been set by the loader.
    load->allowSceneActivation = false;
    loader->sceneLoadingOperation = load;
    world.Frame();
    // The first frame with the operation shows the raw progress: the bar is at 0.9, the text is
    // one below ninety, and the scene is still held back.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
    EXPECT_EQ(loader->percent->text, "89");
    EXPECT_FALSE(load->allowSceneActivation);
    // The progress has not moved, yet this second frame fills the bar to 1.0, writes "99" and lets
    // the scene in. The permission thus comes one frame after the 0.9 was first shown.
    world.Frame();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(loader->percent->text, "99");
    EXPECT_TRUE(load->allowSceneActivation);
}

// The request consists of "ModeLevel", the mode and "Nxt1", and it is left whether or not the next
// level is unlocked. The lock decides only which level is stored in "LoadingLevel" and so played.
TEST(ClassicLoading, NextLevelLeavesARequestAndOpensTheNextLevelOnlyWhenUnlocked) {
    struct Case {
        const char* from;
        bool nextUnlocked;
        float modeLevel;
        int mode;
        const char* played;
    };
    // From "20" with "21" unlocked, 20 is saved as "ModeLevel", the mode becomes 2 and "21" is
    // played. With "21" locked the request is the same but "20" is played again. "FunMap20" and
    // the unknown name also repeat themselves; the unknown name saves 0 and sets mode 1.
    for (const Case& c :
         {Case{"20", true, 20.0f, 2, "21"}, Case{"20", false, 20.0f, 2, "20"}, Case{"5", true, 5.0f, 1, "6"},
          Case{"40", true, 40.0f, 3, "41"}, Case{"FunMap20", true, 90.0f, 7, "FunMap20"},
          Case{"nope", true, 0.0f, 1, "nope"}}) {
        TestWorld world;
        EmptyClassicBuild();
        // The mode is static and outlives a case, so it is reset each time. No other row expects
        // 7, which makes an untouched mode easy to tell from one that was set.
        GameConfigs::SetMode = 7;  // left alone from index 50 on
        PlayerPrefs::SetString("LoadingLevel", c.from);
        const int next = GameConfigs::GetLevelID(c.from) + 1;
        // The range test comes before the table is indexed, so a next index outside 1 to 89
        // unlocks nothing.
        if (c.nextUnlocked && next > 0 && next < 90)
            classic::Database::Instance().addLevel(GameConfigs::Levels[static_cast<std::size_t>(next)]);
        world.Make<LevelLoader>("LevelLoader")->NextLevel();
        // The default of -1 tells a key that was never written from the 0 that the unknown name
        // stores.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ModeLevel", -1.0f), c.modeLevel) << c.from;
        EXPECT_EQ(GameConfigs::SetMode, c.mode) << c.from;
        EXPECT_EQ(PlayerPrefs::GetInt("Nxt1", 0), 10) << c.from;
        EXPECT_EQ(PlayerPrefs::GetString("LoadingLevel", ""), c.played) << c.from;
        // The scene change is checked only after a frame has run, while the stored values above
        // are ready as soon as NextLevel returns.
        world.Frame();
        EXPECT_EQ(ActiveScene(), "1-ASIL BOLUM") << c.from;
    }
}

TEST(ClassicLoading, ASecondPauseKeepsTheFirstVolumeAndTheMenuButtonRestoresItOnce) {
    TestWorld world;
    EmptyClassicBuild();
    auto* loader = world.Make<LevelLoader>("LevelLoader");
    auto& pause = world.Create("PausePanel");
    pause.SetActive(false);
    loader->pausepanel = &pause;
    auto& screen = world.Create("LoadingScreen");
    screen.SetActive(false);
    loader->LoadingScreen = &screen;
    world.Frame();
    // A value other than 0 or 1, so that a restored volume cannot be confused with a muted or a
    // default one.
    engine::AudioListener::volume = 0.7f;
    loader->afterAdPause();
    // At this point the volume is already 0. If this call stored it again, Resume would bring back
    // silence instead of 0.7.
    loader->afterAdPause();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_TRUE(pause.activeSelf());
    loader->Resume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.7f);
    EXPECT_FALSE(pause.activeSelf());

    loader->afterAdPause();
    loader->afterAdPause();
    loader->GoToMainMenu();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.7f);
    EXPECT_TRUE(screen.activeSelf());
    // Holding the first operation shows that the second press of the menu button starts no new
    // load: the loader must still have the same one afterwards.
    const auto first = loader->sceneLoadingOperation;
    loader->GoToMainMenu();
    EXPECT_EQ(loader->sceneLoadingOperation, first);
    for (int frame = 0; frame < 60 && ActiveScene() != "0-MENU"; ++frame) world.Frame();
    EXPECT_EQ(ActiveScene(), "0-MENU");
}

TEST(ClassicLoading, RestartMuteAndUnmuteSetTheVolumeToRestore) {
    TestWorld world;
    EmptyClassicBuild();
    auto* loader = world.Make<LevelLoader>("LevelLoader");
    loader->Mute();
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    // After Mute the volume to restore is 0, so AfterRes leaves the game silent.
    loader->AfterRes();
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    loader->Unmute();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    // Changed behind the loader's back. Restart must go back to the 1.0 left by Unmute and not
    // keep this 0.3; in the same way the stopped clock must run again.
    engine::AudioListener::volume = 0.3f;
    engine::Time::timeScale = 0.0f;
    loader->Restart();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(LevelLoader::ShowBanner);
    world.Frame();
    EXPECT_EQ(ActiveScene(), "1-ASIL BOLUM");
}

TEST(ClassicLoading, ALevelButtonOpensOnlyAnUnlockedLevelAndLosesItsPadlockWithinASecond) {
    TestWorld world;
    EmptyClassicBuild();
    // The button needs a loader in the world to open anything; the test after this one covers its
    // absence.
    world.Make<LevelLoader>("LevelLoader");
    auto& button = world.Create("2");
    auto* lock = button.AddComponent<classic::LevelLock>();
    lock->level = "2";
    lock->theLock = &world.Create("theLock", &button);
    lock->theNumber = &world.Create("theNumber", &button);
    world.Frame();
    EXPECT_TRUE(lock->locked);
    EXPECT_TRUE(lock->theLock->activeSelf());
    EXPECT_FALSE(lock->theNumber->activeSelf());
    // A press on the locked button must not start a load, so the frame that follows must not bring
    // up the loading scene.
    lock->Click();
    world.Frame();
    EXPECT_NE(ActiveScene(), "LoadingScene");

    classic::Database::Instance().addLevel("2");
    // The button notices the new level by itself, without being told. The run is a little longer
    // than a second because the padlock may take up to that long to go.
    world.RunSeconds(1.1f);
    EXPECT_FALSE(lock->locked);
    EXPECT_FALSE(lock->theLock->activeSelf());
    lock->Click();
    EXPECT_EQ(PlayerPrefs::GetString("LoadingLevel", ""), "2");
    // The level is reached in two steps: the loading scene is opened first, and this static name
    // tells it which scene to load next.
    EXPECT_EQ(classic::LoadScene::SceneName, "1-ASIL BOLUM");
    world.Frame();
    EXPECT_EQ(ActiveScene(), "LoadingScene");
}

TEST(ClassicLoading, ALevelButtonWithoutALoaderDoesNothingAndSaysSo) {
    TestWorld world;
    EmptyClassicBuild();
    // The level is unlocked, so the lack of a loader is the only thing left that can stop the
    // press.
    classic::Database::Instance().addLevel("2");
    auto* lock = world.Make<classic::LevelLock>("2");
    lock->level = "2";
    world.Frame();
    lock->Click();
    world.Frame();
    EXPECT_TRUE(world.Logged("no LevelLoader"));
    // The press must give up before it stores its level, or a later load would pick up a choice
    // that was never opened.
    EXPECT_FALSE(PlayerPrefs::HasKey("LoadingLevel"));
}

// Builds the mode panels with their holder switched off. A test can then set the mode, the stored
// request and the manager first, and switch the holder on to trigger the first check.
struct ModePanels {
    TestWorld world;
    classic::LevelOpen* open = nullptr;

    ModePanels() {
        auto& holder = world.Create("ModePanels");
        holder.SetActive(false);
        open = holder.AddComponent<classic::LevelOpen>();
        open->Starter = &world.Create("Starter", &holder);
        open->Time = &world.Create("Time", &holder);
        open->Hard = &world.Create("Hard", &holder);
        open->Hardcore = &world.Create("Hardcore", &holder);
        open->TimeSlider = world.Create("TimeSlider", &holder).AddComponent<engine::Scrollbar>();
        open->HardSlider = world.Create("HardSlider", &holder).AddComponent<engine::Scrollbar>();
    }
};

TEST(ClassicLoading, TheModePanelTakesTheRequestOnceAndSetsItsBar) {
    struct Case {
        int mode;
        float modeLevel;
        float timeBar;
        float hardBar;
    };
    // The saved level moves only the bar of its own mode: 27 in mode 2 puts the time bar at 0.4,
    // and 45 in mode 3 puts the hard bar at 0.6. Level 20 in mode 2 leaves both at 0.
    for (const Case& c :
         {Case{2, 20.0f, 0.0f, 0.0f}, Case{2, 27.0f, 0.4f, 0.0f}, Case{3, 45.0f, 0.0f, 0.6f}}) {
        ModePanels f;
        auto* manager = f.world.Make<classic::DBManager>("DBManager");
        // Set to true beforehand so that the false expected below shows that the check cleared it.
        manager->nextcall = true;
        GameConfigs::SetMode = c.mode;
        // 10 marks a waiting request, the value NextLevel leaves behind; the check turns it into
        // 11, which counts as taken.
        PlayerPrefs::SetInt("Nxt1", 10);
        PlayerPrefs::SetFloat("ModeLevel", c.modeLevel);
        f.open->gameObject()->SetActive(true);
        f.world.Frame();
        EXPECT_EQ(PlayerPrefs::GetInt("Nxt1", 0), 11);
        EXPECT_FALSE(manager->nextcall);
        EXPECT_NEAR(f.open->TimeSlider->value(), c.timeBar, 1e-5f) << c.modeLevel;
        EXPECT_NEAR(f.open->HardSlider->value(), c.hardBar, 1e-5f) << c.modeLevel;
        EXPECT_FALSE(f.open->Time->activeSelf());  // switched off again after the first check

        f.open->ModeCheck();  // the request is taken once
        EXPECT_FALSE(f.open->Time->activeSelf());
        EXPECT_FALSE(f.open->Hard->activeSelf());
    }
}

TEST(ClassicLoading, TheModePanelWithoutAStoreHandleStillTakesTheRequest) {
    ModePanels f;
    GameConfigs::SetMode = 1;
    PlayerPrefs::SetInt("Nxt1", 10);
    f.open->gameObject()->SetActive(true);
    f.world.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("Nxt1", 0), 11);
    // The request is planted again because the panels are switched off after the first check on
    // activation. Only a later, direct check leaves the chosen panel on to be seen.
    PlayerPrefs::SetInt("Nxt1", 10);
    f.open->ModeCheck();
    EXPECT_TRUE(f.open->Starter->activeSelf());
    EXPECT_FALSE(f.open->Hardcore->activeSelf());
}

}  // namespace
