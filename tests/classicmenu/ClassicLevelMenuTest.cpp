/*
 * Runs the classic level menu on a small hand-built set of objects and checks its padlocks, tabs
 * and free map purchase. The menu reads ownership from `Database` when it is told to check, or
 * when a tab is shown, and turns the result into active flags on its objects. Level positions come
 * from `GameConfigs`, so the tests ask for an index by level name and do not fix one.
 */
#include <gtest/gtest.h>

#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LevelMenuController.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::GameConfigs;
using classic::LevelMenuController;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

class ClassicLevelMenuTest : public ::testing::Test {
protected:
    // All fields are wired before the closing frame, so the menu finds its objects when it starts.
    // The purchase screen begins hidden, which lets a test notice if it opens.
    ClassicLevelMenuTest() {
        levels = world.Make<LevelMenuController>("LevelMenu");
        levels->missions = &world.Create("missions");
        levels->missions2 = &world.Create("missions2");
        levels->missions3 = &world.Create("missions3");
        levels->freemode = &world.Create("freemode");
        // One button more than the catalogue has levels: it stands for nothing.
        for (int i = 0; i <= static_cast<int>(GameConfigs::Levels.size()); ++i) {
            // A button's position in `levelButtons` is the level's index. The loop runs to the
            // size inclusive, so the last button has no level and would expose a read past the
            // end.
            GameObject& button = world.Create("Level" + std::to_string(i), levels->missions);
            world.Create("Image", &button);
            world.Create("Number", &button);
            levels->levelButtons.push_back(&button);
        }
        levels->FreeMapButtons.push_back(&world.Create("FreeMap0", levels->freemode));
        levels->FreeMapBuyingScreen = &world.Create("FreeMapBuyingScreen");
        levels->FreeMapBuyingScreen->SetActive(false);
        world.Frame();
    }
    // A level is locked while its button's "Image" child is active. The cast keeps the vector's
    // index unsigned, so `i` must not be negative.
    bool Padlocked(int i) const {
        return levels->levelButtons[static_cast<std::size_t>(i)]
            ->transform()
            ->Find("Image")
            ->gameObject()
            ->activeSelf();
    }
    TestWorld world;
    LevelMenuController* levels = nullptr;
};

TEST_F(ClassicLevelMenuTest, PadlocksFollowTheStoreAtEachCheck) {
    const int one = GameConfigs::GetLevelID("1");
    const int funMap1 = GameConfigs::GetLevelID("FunMap1");
    levels->CheckLevels();
    EXPECT_TRUE(Padlocked(one));
    EXPECT_FALSE(Padlocked(funMap1));
    // Changes the store directly, without telling the menu, so the old padlock remains until a
    // tab's own check updates it.
    Database::Instance().addLevel("1");
    EXPECT_TRUE(Padlocked(one)) << "padlocks change only at a check";
    levels->ShowMissions2();
    EXPECT_FALSE(Padlocked(one));
    const int extra = static_cast<int>(GameConfigs::Levels.size());
    EXPECT_TRUE(Padlocked(extra)) << "a button beyond the catalogue is left alone";
}

TEST_F(ClassicLevelMenuTest, TabsSwitchAndTheSecondAndThirdLeaveTheFreeMapTab) {
    levels->ShowFreemode();
    EXPECT_TRUE(levels->freemode->activeSelf());
    EXPECT_FALSE(levels->missions->activeSelf());
    // Opening the third tab leaves the free map tab active underneath, while the first tab closes
    // both. This uneven behaviour is what the test holds fixed.
    levels->ShowMissions3();
    EXPECT_TRUE(levels->missions3->activeSelf());
    EXPECT_TRUE(levels->freemode->activeSelf());
    levels->ShowMissions();
    EXPECT_TRUE(levels->missions->activeSelf());
    EXPECT_FALSE(levels->missions3->activeSelf());
    EXPECT_FALSE(levels->freemode->activeSelf());
}

TEST_F(ClassicLevelMenuTest, FreeMapsTheCatalogueDoesNotHaveDoNothing) {
    // The rest makes sense just while the catalogue has no free maps. If one is added, this stops
    // the test before index 0 means something real.
    ASSERT_TRUE(GameConfigs::FreeMaps.empty());
    const int gold = Database::Instance().Gold;
    levels->FreeMapClick(0);
    levels->Buy();
    levels->CheckLevels();
    EXPECT_FALSE(levels->FreeMapBuyingScreen->activeSelf());
    EXPECT_EQ(Database::Instance().Gold, gold);
    EXPECT_TRUE(world.Logged("no free map 0"));
}

}  // namespace
