// The touch handler's stages: the tutorial's refusals, the first tap, and taps on the win stage.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "parkingjam/Coin.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/TutorialController.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/puzzlecore/PuzzleSettings.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;
using parkingjam::SwipeDirection;
using parkingjam::TutorialController;
using parkingjam::UITouchHandler;

namespace {

// Builds a database with one tutorial tied to level 0 of the given level database, so the same
// database has to be passed to the puzzle. Each step pairs a car's index with the swipe direction
// it accepts, and the steps are played in list order.
std::shared_ptr<parkingjam::TutorialDatabase> Teach(const parkingjam::LevelDatabase& database,
                                                    std::vector<parkingjam::TutorialInfo::Step> steps) {
    auto tutorials = std::make_shared<parkingjam::TutorialDatabase>();
    tutorials->tutorials.push_back({database.GetLevel(0), std::move(steps)});
    return tutorials;
}

// Two cars, two steps: car 0 must go up, then car 1 right. Each refusal is tried before the
// matching accepted swipe, so a swipe that slips through shows up as a moving car or an advanced
// step id.
TEST(Touch, TheTutorialLetsOnlyItsCarMoveOnlyTheWayItTeaches) {
    auto database = Database({{5, 6, {{0, 2, 3, 0}, {0, 4, 3, 90}}}});
    PuzzleOptions options;
    options.tutorials = Teach(*database, {{0, SwipeDirection::Top}, {1, SwipeDirection::Right}});
    Puzzle puzzle(database, options);
    ASSERT_TRUE(puzzle.StartPlay());
    ASSERT_TRUE(TutorialController::Active);
    MovableController* first = Puzzle::Car(0);
    MovableController* second = Puzzle::Car(1);
    EXPECT_TRUE(first->IsInteractable());
    EXPECT_FALSE(second->IsInteractable());
    EXPECT_TRUE(Puzzle::Shown("tutorialCanvas"));

    puzzle.Swipe(second, {100.0f, 0.0f});  // not this car's turn
    puzzle.Swipe(first, {0.0f, -100.0f});  // not the way taught
    // Time is run before looking, so that a wrongly accepted swipe would have had a chance to set
    // a car moving.
    puzzle.world.RunSeconds(0.3f);
    EXPECT_FALSE(first->isMoving);
    EXPECT_FALSE(second->isMoving);
    EXPECT_EQ(TutorialController::CurrentStepId, 0);

    puzzle.Swipe(first, {0.0f, 100.0f});
    EXPECT_TRUE(first->isMoving);
    // The step advances when the swipe is accepted, not when the car arrives: the id is already 1
    // while the first car is still moving.
    EXPECT_EQ(TutorialController::CurrentStepId, 1);
    puzzle.world.RunSeconds(0.6f);
    EXPECT_TRUE(second->IsInteractable());
    puzzle.Swipe(second, {100.0f, 0.0f});
    EXPECT_TRUE(second->isMoving);
    // Accepting the last step ends the tutorial at once and resets the id to -1. The canvas is
    // checked only after another 0.6 s, which leaves it time to go away.
    EXPECT_FALSE(TutorialController::Active);
    EXPECT_EQ(TutorialController::CurrentStepId, -1);
    puzzle.world.RunSeconds(0.6f);
    EXPECT_FALSE(Puzzle::Shown("tutorialCanvas"));
}

TEST(Touch, TheFirstTapWaitsForTheStartPanelAndStartsTheLevelOnce) {
    Puzzle puzzle(Database({OneCarLevel()}));
    EXPECT_EQ(Puzzle::TextOf("levelText"), "LEVEL 1");
    puzzle.Tap(Puzzle::Centre());  // the opening is still running: input is off
    // StartStage still being set shows that the early tap was dropped rather than remembered for
    // later.
    EXPECT_TRUE(GameController::StartStage);
    ASSERT_TRUE(puzzle.StartPlay());
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 1);
    // The scene layer's tap-to-play (and any later first-tap path) spawns nothing beside the pieces in play.
    parkingjam::GameJamManager::Instance->TapToPlay();
    GameController::StartGame();
    puzzle.world.RunSeconds(0.5f);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 1);
    // The spawner's count and the pool's active count are checked separately: a second spawn could
    // leave an extra car out of the pool even if the spawner's own count still read 1.
    auto* pool = parkingjam::LevelPoolHandler::GetMovablePool(puzzle.database().GetMovableObject(0));
    EXPECT_EQ(pool->ActiveCount(), 1);
}

// Wins the one-car level and waits for the rained coins to reach the panel (touch input comes back then).
bool WinAndGatherCoins(Puzzle& puzzle) {
    if (!puzzle.StartPlay()) return false;
    puzzle.Swipe(Puzzle::Car(0), {0.0f, 100.0f});
    // WinStage is waited for first because enabled input alone does not say that the level is won.
    // Either wait running out returns false, which stops the calling test at its ASSERT_TRUE
    // before it reads the win panel.
    if (!puzzle.RunUntil([] { return GameController::WinStage; }, 4.0f)) return false;
    return puzzle.RunUntil([] { return UITouchHandler::Enabled; }, 6.0f);
}

UITouchHandler* Handler() {
    return engine::FindObjectOfType<UITouchHandler>();
}

// The first level has one car and the second has two, so a final count of 2 means that the won car
// is gone and both new ones are in play; leftovers would give 3.
TEST(Touch, AWinStageTapBesideTheButtonCollectsTheCoinsAndPlaysTheNextLevelInPlace) {
    Puzzle puzzle(Database({OneCarLevel(), {5, 6, {{0, 0, 0, 0}, {0, 4, 0, 0}}}}));
    ASSERT_TRUE(WinAndGatherCoins(puzzle));
    EXPECT_EQ(Puzzle::TextOf("coinsText"), "+14");
    EXPECT_TRUE(Puzzle::Shown("getX3Button"));
    auto* controller = GameController::instance.get();
    Handler()->Press({5.0f, 5.0f});
    EXPECT_EQ(GameController::CoinsCount(), 14);  // one car at progress 0
    EXPECT_EQ(GameController::TurnsAfterRewardVideo, 6);
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_FALSE(GameController::WinStage);
    // StartStage is off as well, so the next level is already in play and needs no first tap of
    // its own.
    EXPECT_FALSE(GameController::StartStage);
    EXPECT_EQ(parkingjam::LevelController::CurrentLevel, puzzle.database().GetLevel(1));
    EXPECT_EQ(GameController::instance.get(), controller);  // no reload
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 2);
    EXPECT_EQ(Puzzle::TextOf("levelText"), "LEVEL 2");
}

TEST(Touch, TheWorldSpaceButtonIsPressedThroughItsRayAndPaysTheWinOnce) {
    Puzzle puzzle(Database({OneCarLevel(), OneCarLevel()}));
    ASSERT_TRUE(WinAndGatherCoins(puzzle));
    auto* panel = parkingjam::LevelController::Environment->WinPanel();
    // The button sits in the world, so the centre of its collider is projected to a screen point,
    // and pressing there sends the ray back through the collider.
    const Vector2 button = Puzzle::ScreenPoint(panel->buttonCollider->bounds().center);
    Handler()->Press(button);
    // A press that counted both as the button and as a tap beside it would pay 28 and skip a
    // level; 14 coins and level id 1 show that it was handled once.
    EXPECT_EQ(GameController::CoinsCount(), 14);
    EXPECT_EQ(GameController::TurnsAfterRewardVideo, 6);
    EXPECT_EQ(GameController::CurrentLevelId(), 1);
    EXPECT_FALSE(GameController::WinStage);
}

}  // namespace

namespace {

TEST(Touch, TheWinsCoinsLandOnTheFloorAndAllReachThePanelBeforeItsButtonShows) {
    Puzzle puzzle(Database({OneCarLevel()}));
    ASSERT_TRUE(puzzle.StartPlay());
    puzzle.Swipe(Puzzle::Car(0), {0.0f, 100.0f});
    ASSERT_TRUE(puzzle.RunUntil([] { return GameController::WinStage; }, 4.0f));
    auto* environment = parkingjam::LevelController::Environment.get();
    float lowest = 100.0f;
    bool shownEarly = false;
    // The predicate returns false on purpose: RunUntil then runs for the full 6 s and serves as a
    // sampler, so its result is ignored.
    puzzle.RunUntil(
        [&] {
            for (parkingjam::Coin* coin : engine::FindObjectsOfType<parkingjam::Coin>())
                lowest = std::min(lowest, coin->transform()->position().y);
            // Only moments with coins still on their way count, and the flag latches, so one early
            // appearance is enough to fail the test.
            if (environment->collectedAmount < environment->winAmountOfCoins)
                shownEarly = shownEarly || Puzzle::Shown("getX3Button");
            return false;
        },
        6.0f);
    EXPECT_GT(lowest, -0.3f);  // the floor's top is at 0 and a coin's radius a quarter
    EXPECT_FALSE(shownEarly);
    // These counts also back up the two checks above, which would pass with no coins at all:
    // lowest would stay at 100 and shownEarly at false.
    EXPECT_EQ(environment->winAmountOfCoins, 14);
    EXPECT_EQ(environment->collectedAmount, 14);
    EXPECT_TRUE(Puzzle::Shown("getX3Button"));
    EXPECT_EQ(GameController::CoinsCount(), 0);  // credited only by a tap or the x3 button
}

}  // namespace
