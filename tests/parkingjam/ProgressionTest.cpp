// Which level the puzzle plays: the stored progress, the redraw after the last level, and bad stored data.
#include <gtest/gtest.h>

#include "sdk/puzzlecore/PuzzleSettings.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;
using sdk::PuzzleSettings;

namespace {

// The levels all have the same layout, so tests tell them apart by id or by their address in the
// database. The count must not be negative, as the cast would turn it into a huge size.
std::vector<FixtureLevel> Levels(int count) {
    return std::vector<FixtureLevel>(static_cast<std::size_t>(count), OneCarLevel());
}

TEST(Progression, LevelsRunInOrderThenTheRedrawNeverRepeatsTheLastOne) {
    Puzzle puzzle(Database(Levels(3)));
    EXPECT_EQ(GameController::eventLevel, 1);
    // Two steps lead from level 0 to level 2, the last of the three. From here on each step has to
    // draw a level.
    GameController::IncrementInLevel();
    GameController::IncrementInLevel();
    EXPECT_EQ(GameController::CurrentLevelId(), 2);
    EXPECT_EQ(GameController::ActualLevelId(), 2);
    // With three levels, a draw that allowed repeats would hit the previous one about a third of
    // the time, so 60 draws without a repeat leave hardly any room for luck.
    for (int i = 0; i < 60; ++i) {
        const int before = GameController::ActualLevelId();
        GameController::IncrementInLevel();
        const int drawn = GameController::ActualLevelId();
        EXPECT_NE(drawn, before);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, 3);
    }
    EXPECT_EQ(GameController::CurrentLevelId(), 62);  // it keeps counting: the level text and the coin parity
    EXPECT_FALSE(parkingjam::UITouchHandler::CanReplay);
}

TEST(Progression, IncrementThenReloadStartsTheNextLevelWithItsLogoAndItsOwnEvent) {
    Puzzle puzzle(Database(Levels(2)));
    GameController::IncrementInLevel();
    engine::SceneManager::LoadSceneNow("ParkingJam");
    puzzle.world.Frame();
    // Compared by address, since both levels look the same.
    EXPECT_EQ(parkingjam::LevelController::CurrentLevel, puzzle.database().GetLevel(1));
    EXPECT_TRUE(GameController::StartStage);
    EXPECT_TRUE(parkingjam::LevelObjectsSpawner::IsMovablesEmpty());  // nothing until the first tap
    // The event number and the level text count from 1, so level id 1 gives 2.
    EXPECT_EQ(GameController::eventLevel, 2);
    EXPECT_EQ(Puzzle::TextOf("levelText"), "LEVEL 2");
}

TEST(Progression, AStoredLevelOutsideTheDatabaseStartsLevelZeroAndIsPutRight) {
    // Valid ids are 0 to 2. The values are the first one past the end, a negative one and a very
    // large one.
    for (int stored : {3, -2, 1 << 30}) {
        PuzzleOptions options;
        // The bad value has to be stored before the scene loads, because the level is chosen
        // during the load.
        options.beforeLoad = [stored] { PuzzleSettings::SetInt("ActualLevelID", stored); };
        Puzzle puzzle(Database(Levels(3)), options);
        EXPECT_EQ(parkingjam::LevelController::CurrentLevel, puzzle.database().GetLevel(0)) << stored;
        EXPECT_EQ(GameController::ActualLevelId(), 0) << stored;
        EXPECT_EQ(GameController::eventLevel, 1) << stored;
        EXPECT_TRUE(testing_support::TestWorld::Logged("is not in the database")) << stored;
    }
}

TEST(Progression, AnEmptyDatabaseSaysSoAndStartsNothing) {
    Puzzle puzzle(Database({}));
    EXPECT_TRUE(testing_support::TestWorld::Logged("holds no level"));
    EXPECT_FALSE(GameController::StartStage);
    // The condition never holds, so this simply runs the full 3 s, in which the start panel could
    // have opened.
    puzzle.RunUntil([] { return false; }, 3.0f);
    puzzle.Tap(Puzzle::Centre());
    GameController::StartGame();
    GameController::IncrementInLevel();
    EXPECT_TRUE(parkingjam::LevelObjectsSpawner::IsMovablesEmpty());
    EXPECT_EQ(GameController::CurrentLevelId(), 0);
}

// With one level the rule against repeats cannot be kept. The counter goes on to 2 while the level
// played stays 0.
TEST(Progression, WithOneLevelTheNextLevelIsThatLevelAgain) {
    Puzzle puzzle(Database(Levels(1)));
    GameController::IncrementInLevel();
    GameController::IncrementInLevel();
    EXPECT_EQ(GameController::CurrentLevelId(), 2);
    EXPECT_EQ(GameController::ActualLevelId(), 0);
}

TEST(Progression, TheExtraInterstitialConditionHoldsFromTheStart) {
    Puzzle puzzle(Database(Levels(1)));
    EXPECT_TRUE(GameController::ExtraInterstitialCondition());
    EXPECT_EQ(AdsManager::ExtraInterstitialReadyConditions.Count(), 1u);
    // 4 is the highest value that still blocks the interstitial, as the logged condition says.
    GameController::TurnsAfterRewardVideo = 4;
    EXPECT_FALSE(GameController::ExtraInterstitialCondition());
    EXPECT_TRUE(
        testing_support::TestWorld::Logged("[AdsManager]: Custom condition - TurnsAfterRewardVideo <= 4"));
}

}  // namespace
