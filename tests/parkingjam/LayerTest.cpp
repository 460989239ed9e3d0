// The game's layer over the puzzle: the complete screen's stages and timings, the double reward, the exits,
// with and without an advertising manager, and what is left once the scene is gone.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "parking/EnableNoThanksBtn.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/NoAdsButton.h"
#include "parkingjam/TutorialController.h"
#include "parkingjam/UIController.h"
#include "sdk/puzzlecore/Pools.h"
#include "sdk/puzzlecore/SkinStore.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;
using parkingjam::GameJamManager;

namespace {

// Reads the coins saved in the preferences, or 0 when none were stored yet. This is a separate
// figure from GameController::CoinsCount(), the puzzle's own count, and some tests below check
// both.
int Coins() {
    return engine::PlayerPrefs::GetInt(Keys::coins, 0);
}

// Plays the one-car level to its win and returns when the win stage begins.
bool Win(Puzzle& puzzle) {
    // The pieces appear only after the first tap, so play must have started before a car is looked
    // up. Car(0) returns null until then, and Swipe reads the car's collider straight away.
    if (!puzzle.StartPlay()) return false;
    // The car stands at angle 0, facing up the screen, so an upward drag of 100 pixels drives it
    // out of the lot.
    puzzle.Swipe(Puzzle::Car(0), {0.0f, 100.0f});
    // The condition is checked before every frame, so this returns as soon as the flag is up and
    // callers can time the complete screen from here.
    return puzzle.RunUntil([] { return GameController::WinStage; }, 4.0f);
}

// With this option the fixture builds the advertising manager and runs the world for 4 s before
// the scene loads. Waits in a test therefore count from the loaded scene, not from the services'
// start.
PuzzleOptions WithAds() {
    PuzzleOptions options;
    options.withAds = true;
    return options;
}

TEST(Layer, WithoutAnAdsManagerTheScreenOpensInItsStagesAndPaysTheWin) {
    Puzzle puzzle(Database({OneCarLevel(), OneCarLevel()}));
    ASSERT_EQ(GameJamManager::Instance->adsManager, nullptr);
    ASSERT_TRUE(Win(puzzle));
    // The waits of 2.9 s and then 0.2 s bracket the hand-over: nothing is shown or paid just
    // before 3 s, and both the first stage and its 1000 coins are there at 3.1 s.
    puzzle.world.RunSeconds(2.9f);
    EXPECT_FALSE(Puzzle::Shown("CompletePanel_1"));
    EXPECT_EQ(Coins(), 0);
    puzzle.world.RunSeconds(0.2f);
    EXPECT_TRUE(Puzzle::Shown("CompletePanel_1"));
    EXPECT_EQ(Coins(), 1000);
    // The first stage leaves the lot's taps to the puzzle's touch handler (the x3 button stays in reach).
    const auto hits = engine::EventSystem::RaycastAll(Puzzle::Centre());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name, "TouchHandler");
    EXPECT_TRUE(testing_support::TestWorld::Logged("completed_lvl_pj_1"));
    EXPECT_EQ(Lines("event", "completed_lvl_pj_1"), 0);  // events leave through the manager only
    // The waits now add up to 7.0 s after the win and the next one makes it 7.2 s, so the change
    // from the first stage to the second must fall between the two.
    puzzle.world.RunSeconds(3.9f);
    EXPECT_FALSE(Puzzle::Shown("CompletePanel_2"));
    puzzle.world.RunSeconds(0.2f);
    EXPECT_FALSE(Puzzle::Shown("CompletePanel_1"));
    EXPECT_TRUE(Puzzle::Shown("CompletePanel_2"));
    EXPECT_FALSE(Puzzle::Shown("DoubleRewardBtn"));
    // Called directly because the button is hidden. Without a manager there is no video to earn
    // the reward, so the balance must stay at 1000.
    GameJamManager::Instance->DoubleReward();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(Puzzle::Shown("noThanksBtn"));
    puzzle.world.RunSeconds(2.1f);
    ASSERT_TRUE(Puzzle::Shown("noThanksBtn"));
    GameJamManager::Instance->NoThanksMethod();
    for (const char* exit : {"nextBtn", "homeBtn", "restartBtn"}) EXPECT_TRUE(Puzzle::Shown(exit)) << exit;
    // A scale of zero makes the button vanish without its object having to be inactive, so the
    // scale is checked here and not Shown().
    EXPECT_EQ(Puzzle::Find("noThanksBtn")->transform()->localScale().x, 0.0f);
    EXPECT_EQ(Coins(), 1000);  // declining pays nothing more
}

// Counts log entries that contain the text, each at most once however often it occurs inside. It
// is a substring match, so a search for level 1's event would also count level 10's.
int LoggedTimes(const std::string& text) {
    int n = 0;
    for (const auto& entry : engine::Debug::Captured()) n += entry.message.find(text) != std::string::npos;
    return n;
}

// Where a finger lands on the win panel's x3 button: the top of its collider, as the camera shows it.
Vector2 X3Point() {
    // The panel is looked up through the current environment on every call, so after a lot change
    // the point belongs to the new lot's button.
    const auto* panel = parkingjam::LevelController::Environment->WinPanel();
    const engine::Bounds box = panel->buttonCollider->bounds();
    // Going 0.05 below the top keeps the point inside the box, so a ray through it meets the
    // collider instead of grazing its edge.
    return Puzzle::ScreenPoint({box.center.x, box.max().y - 0.05f, box.center.z});
}

// Both halves are needed: the button can be in view while the touch handler is still switched off,
// and a tap would then do nothing.
bool X3Live() {
    const auto* panel = parkingjam::LevelController::Environment->WinPanel();
    return parkingjam::UITouchHandler::Enabled && panel->getX3Button->activeInHierarchy();
}

TEST(Layer, TheX3ButtonStaysInAFingersReachUntilTheSecondStageCoversTheScreen) {
    Puzzle puzzle(Database({OneCarLevel(), OneCarLevel()}));
    ASSERT_TRUE(Win(puzzle));
    // The game time of the win. Later waits are measured from it, because the RunUntil calls in
    // between take a varying number of frames.
    const float won = engine::Time::time;
    ASSERT_TRUE(puzzle.RunUntil(X3Live, 4.0f));
    ASSERT_TRUE(puzzle.RunUntil([] { return Puzzle::Shown("CompletePanel_1"); }, 3.0f));
    // Well into the first stage, 5 s after the win, the button still takes the tap.
    puzzle.world.RunSeconds(won + 5.0f - engine::Time::time);
    const int award = parkingjam::LevelController::Environment->winAmountOfCoins;
    // An award of zero would let the coin check after the tap pass without the button having paid
    // anything.
    ASSERT_GT(award, 0);
    puzzle.Tap(X3Point());
    EXPECT_EQ(GameController::CoinsCount(), award);
    EXPECT_EQ(GameController::TurnsAfterRewardVideo, 6);
    // The x3 tap also moves the puzzle on to level 1 and ends its win stage, while the saved coins
    // stay at 1000. The complete screen must still reach its second stage on its own clock.
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_FALSE(GameController::WinStage);
    EXPECT_EQ(Coins(), 1000);
    // The second stage is the screen's: its taps never reach the lot.
    ASSERT_TRUE(puzzle.RunUntil([] { return Puzzle::Shown("CompletePanel_2"); }, 3.0f));
    EXPECT_LE(engine::Time::time - won, 7.1f);
    const auto hits = engine::EventSystem::RaycastAll(Puzzle::Centre());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name, "CompletePanel_2");
}

// Each round wins a fresh puzzle, swaps the lot at one moment of the win sequence and checks that
// the new lot takes over the rest: the award, the coins in flight, the button and the touch. The
// complete screen's timing and its payment must not notice the swap.
TEST(Layer, ALotChangedDuringTheWinStillOpensTheCompleteScreenOnTimeAndPaysOnce) {
    // From just after the win (coins falling) through the x3 button's fade to just before the hand-over.
    for (float after : {0.1f, 1.0f, 2.5f, 2.65f, 2.95f}) {
        Puzzle puzzle(Database({OneCarLevel(), OneCarLevel()}));
        ASSERT_TRUE(Win(puzzle));
        const float won = engine::Time::time;
        auto* oldLot = parkingjam::LevelController::Environment.get();
        // Read from the old lot before the swap, so that the new lot can be held to the same
        // amount.
        const int award = oldLot->winAmountOfCoins;
        puzzle.world.RunSeconds(after);
        ASSERT_TRUE(sdk::SkinStore::SelectProduct(11)) << after;
        puzzle.world.Frame();
        auto* lot = parkingjam::LevelController::Environment.get();
        ASSERT_NE(lot, oldLot) << after;
        EXPECT_FALSE(oldLot->gameObject()->activeInHierarchy()) << after;
        EXPECT_TRUE(lot->WinPanel()->winCanvas->activeInHierarchy()) << after;
        EXPECT_EQ(lot->winAmountOfCoins, award) << after;

        ASSERT_TRUE(puzzle.RunUntil([] { return Puzzle::Shown("CompletePanel_1"); }, 3.5f)) << after;
        // The tolerance is a little over two frames at 60 frames a second (2 / 60 = 0.033 s). A
        // swap that restarted the countdown would miss it: after a swap at 2.5 s the screen would
        // open at about 5.5 s.
        EXPECT_NEAR(engine::Time::time - won, 3.0f, 0.04f) << after;
        EXPECT_EQ(Coins(), 1000) << after;
        // Every coin still in the air arrives at the new panel, which brings its buttons and touch back.
        ASSERT_TRUE(puzzle.RunUntil(X3Live, 2.0f)) << after;
        EXPECT_EQ(lot->collectedAmount, award) << after;
        EXPECT_EQ(Puzzle::TextOf("coinsText"), "+" + std::to_string(award)) << after;
        puzzle.world.RunSeconds(won + 5.0f - engine::Time::time);
        // The new panel's text must have finished its fade, including when the swap cut into the
        // old panel's fade.
        EXPECT_FLOAT_EQ(lot->WinPanel()->noThanksText->color.a, 1.0f) << after;
        puzzle.Tap(X3Point());
        EXPECT_EQ(GameController::CoinsCount(), award) << after;
        // From 5 s after the win this runs to just past 9 s, well beyond the second stage's start
        // at about 7 s, so a second payment or completion would have had time to show.
        puzzle.world.RunSeconds(4.0f);
        EXPECT_TRUE(Puzzle::Shown("CompletePanel_2")) << after;
        EXPECT_EQ(Coins(), 1000) << after;
        EXPECT_EQ(LoggedTimes("completed_lvl_pj_1"), 1) << after;
    }
}

TEST(Layer, WithAnAdsManagerTheEventsLeaveAndTheWatchedDoubleRewardPaysThreeThousandInAll) {
    Puzzle puzzle(Database({OneCarLevel()}), WithAds());
    ASSERT_NE(GameJamManager::Instance->adsManager, nullptr);
    // The start event is sent with a delay: not yet there after the scene's first frame, and sent
    // once by 2.05 s later.
    EXPECT_EQ(Lines("event", "started_lvl_pj_1"), 0);
    puzzle.world.RunSeconds(2.05f);
    EXPECT_EQ(Lines("event", "started_lvl_pj_1"), 1);
    ASSERT_TRUE(Win(puzzle));
    puzzle.world.RunSeconds(7.1f);
    EXPECT_EQ(Lines("event", "completed_lvl_pj_1"), 1);
    ASSERT_TRUE(Puzzle::Shown("DoubleRewardBtn"));
    // Kept from before the request, to show that asking for the video changes nothing on screen
    // until the reward is earned.
    const std::string before = Puzzle::TextOf("TotalEarningText");
    GameJamManager::Instance->DoubleReward();
    EXPECT_EQ(Lines("event", "rv_2x_pj"), 1);
    EXPECT_FALSE(Puzzle::Shown("DoubleRewardBtn"));
    EXPECT_EQ(Puzzle::TextOf("TotalEarningText"), before);  // written only once the reward is earned
    // The win has already paid 1000 and the doubled reward adds 2000, so the balance ends at 3000.
    // The 8 s leave room for the video to play through.
    ASSERT_TRUE(puzzle.RunUntil([] { return Coins() == 3000; }, 8.0f));
    // The three parts add up to the total below: 900 + 500 + 600 = 2000. The runs of spaces belong
    // to the texts, so changing the padding in the layer breaks these comparisons too.
    EXPECT_EQ(Puzzle::TextOf("CoinsRewardText"), "COINS REWARD" + std::string(80, ' ') + "900");
    EXPECT_EQ(Puzzle::TextOf("BonusRewardText"), "BONUS REWARD" + std::string(78, ' ') + "500");
    EXPECT_EQ(Puzzle::TextOf("ObjectiveRewardText"), "OBJECTIVE REWARD" + std::string(70, ' ') + "600");
    EXPECT_EQ(Puzzle::TextOf("TotalEarningText"), "TTOTAL EARNING" + std::string(69, ' ') + "2000");
    EXPECT_TRUE(Puzzle::Shown("nextBtn"));
}

TEST(Layer, TheDoubleRewardIsOfferedOnlyWhenTheFormatTheNextRequestUsesIsReady) {
    for (bool interstitialReady : {false, true}) {
        Puzzle puzzle(Database({OneCarLevel()}), WithAds());
        AdsManager* ads = GameJamManager::Instance->adsManager.get();
        ads->a = 1;  // a video was shown already: the next request uses the rewarded interstitial
        // Only the rewarded interstitial is removed. The ordinary rewarded ad stays ready in both
        // rounds, so a button that looked at that one alone would wrongly appear in the first
        // round.
        if (!interstitialReady) ads->DestroyRIAD();
        ASSERT_TRUE(ads->IsRewardedAdReady());
        ASSERT_TRUE(Win(puzzle));
        puzzle.world.RunSeconds(7.1f);
        ASSERT_TRUE(Puzzle::Shown("CompletePanel_2"));
        EXPECT_EQ(Puzzle::Shown("DoubleRewardBtn"), interstitialReady);
    }
}

TEST(Layer, TheHandOverComesThreeSecondsAfterTheWinEvenAfterAnInPlaceNextLevelAndPaysOnce) {
    Puzzle puzzle(Database({OneCarLevel(), OneCarLevel(), OneCarLevel()}));
    ASSERT_TRUE(Win(puzzle));
    // The puzzle's next-level button: the next level in place, held under the tap-to-play overlay.
    engine::FindObjectOfType<parkingjam::UITouchHandler>()->NextLevel();
    // The in-place change has already stored level 1. The complete screen's own next-level button
    // must therefore not count up again.
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    ASSERT_TRUE(Puzzle::Shown("TapToPlayPanel"));
    ASSERT_TRUE(Puzzle::Find("TapToPlayPanel")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Puzzle::Shown("TapToPlayPanel"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    puzzle.world.RunSeconds(0.5f);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 1);  // no second set from the overlay's tap
    EXPECT_EQ(GameJamManager::Instance->eventLvl, 1);                // the number the scene started with
    ASSERT_TRUE(puzzle.RunUntil([] { return Puzzle::Shown("CompletePanel_1"); }, 3.0f));
    EXPECT_EQ(Coins(), 1000);
    // The hand-over has already run this once, and a repeated call must leave the balance at 1000.
    GameJamManager::Instance->CompleteMethod();
    EXPECT_EQ(Coins(), 1000);

    // Its next-level button reloads the level already stored, without advancing again.
    GameJamManager::Instance->Next();
    // The second press comes before any frame has passed, and the stored level must still be 1
    // afterwards.
    GameJamManager::Instance->Next();
    puzzle.world.RunSeconds(0.5f);
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_EQ(parkingjam::LevelController::CurrentLevel, puzzle.database().GetLevel(1));
}

TEST(Layer, TheFirstExitOfTheCompleteScreenIsTheOneThatLoads) {
    // The presses are made in order. The other two fields are the level id and the kind of scene
    // expected once both are done.
    struct Case {
        std::vector<std::string> presses;
        int currentLevel;
        bool home;
    };
    // In each row the second press must change nothing. Next then Home stores level 1 and reloads
    // the puzzle, while Home then Next keeps level 0, sets the return mark and opens the menu.
    const Case cases[] = {
        {{"Next", "Next"}, 1, false},
        {{"Next", "Home"}, 1, false},
        {{"Restart", "Next"}, 0, false},
        {{"Home", "Next"}, 0, true},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(Database({OneCarLevel(), OneCarLevel(), OneCarLevel()}));
        // No frame runs between the presses, so the second one arrives while the old scene and its
        // manager are still there.
        for (const std::string& press : c.presses) GameJamManager::Instance->CallByName(press);
        EXPECT_TRUE(Puzzle::Shown("LoadingPanel"));
        EXPECT_EQ(GameController::CurrentLevelId(), c.currentLevel) << c.presses[0] << " " << c.presses[1];
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::FromGamePlay, 0), c.home ? 1 : 0) << c.presses[0];
        puzzle.world.RunSeconds(0.5f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), c.home ? "Menu" : "ParkingJam")
            << c.presses[0];
    }
}

TEST(Layer, ALevelIsFinishedOnceWhateverEndsIt) {
    // The second car stays in the lot, so the first one leaving does not empty it and the win has
    // to come from the skip.
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}, {0, 0, 3, 0}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    puzzle.Swipe(Puzzle::Car(0), {0.0f, 100.0f});  // driving out while the skip button is pressed twice
    GameController::SkipLevel();
    GameController::SkipLevel();
    EXPECT_TRUE(GameController::WinStage);
    // Long enough for the second stage at about 7 s and for the swiped car to finish its drive,
    // which must not complete the level again.
    puzzle.world.RunSeconds(8.0f);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Puzzle::Shown("CompletePanel_2"));
    int completions = 0;
    for (const auto& entry : engine::Debug::Captured())
        completions += entry.message.find("completed_lvl_pj_1") != std::string::npos;
    EXPECT_EQ(completions, 1);
}

TEST(Layer, PauseKeepsThePuzzleRunningAndHomeMarksTheReturn) {
    Puzzle puzzle(Database({OneCarLevel()}));
    // A value other than 1, so that the check after Pause() fails if Pause() leaves the time scale
    // alone.
    engine::Time::timeScale = 0.5f;
    GameJamManager::Instance->Pause();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    GameJamManager::Instance->Home();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::FromGamePlay, 0), 1);
}

TEST(Layer, NothingOfThePuzzleOutlivesItsScene) {
    Puzzle puzzle(Database({OneCarLevel()}), WithAds());
    ASSERT_TRUE(puzzle.StartPlay());
    // These checks and the saved cars make sure there is something to clear. Without them the
    // emptiness checks after the load could pass on state that was never filled.
    ASSERT_GT(sdk::Pools::Count(), 0);
    ASSERT_FALSE(parkingjam::NoAdsButton::buttons.empty());
    parkingjam::LevelObjectsSpawner::SaveCars();
    // The fixture's menu scene is empty, so nothing in it can fill the shared state again before
    // it is checked.
    engine::SceneManager::LoadSceneNow("Menu");
    puzzle.world.Frame();
    EXPECT_FALSE(GameController::instance);
    EXPECT_FALSE(GameJamManager::Instance);
    EXPECT_FALSE(parkingjam::LevelController::instance);
    EXPECT_FALSE(parkingjam::LevelController::Environment);
    EXPECT_EQ(parkingjam::LevelController::CurrentLevel, nullptr);
    EXPECT_EQ(GameController::GetLevelDatabase(), nullptr);
    EXPECT_EQ(GameController::CharacterSkinProduct(), nullptr);
    EXPECT_TRUE(parkingjam::LevelObjectsSpawner::IsMovablesEmpty());
    EXPECT_TRUE(parkingjam::LevelObjectsSpawner::obstacles().empty());
    EXPECT_TRUE(parkingjam::NoAdsButton::buttons.empty());
    EXPECT_TRUE(parkingjam::TutorialController::steps.empty());
    EXPECT_FALSE(parkingjam::UIController::instance);
    EXPECT_EQ(sdk::Pools::Count(), 0);
    EXPECT_TRUE(sdk::SkinStore::Products().empty());
    EXPECT_EQ(AdsManager::ExtraInterstitialReadyConditions.Count(), 0u);
    GameController::StartGame();  // a stale caller finds nothing to touch
    GameController::IncrementInLevel();
    parkingjam::LevelObjectsSpawner::RestoreCarsFromSave();
}

}  // namespace
