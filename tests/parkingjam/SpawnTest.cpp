// Putting levels on screen: pools per kind, the environment's layout, the bounce-in's input hold, the moving
// obstacle, and skin changes.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/ObstacleController.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/puzzlecore/Pools.h"
#include "sdk/puzzlecore/SkinStore.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;
using parkingjam::LevelPoolHandler;

namespace {

// Reads the world position, so the expected numbers hold whatever parent the transform hangs from.
void ExpectAt(const engine::Transform* t, const Vector3& position, const std::string& what) {
    EXPECT_NEAR(t->position().x, position.x, 1e-4f) << what;
    EXPECT_NEAR(t->position().y, position.y, 1e-4f) << what;
    EXPECT_NEAR(t->position().z, position.z, 1e-4f) << what;
}

// A pool's name is built from the size alone, so kinds 0 and 2 are both called Movable_1x2. The
// name therefore can't serve as a key: pools have to be looked up by the car kind, or one kind
// would hand out the other's model.
TEST(Spawning, EveryCarKindHasAPoolOfItsOwnEvenWhenTwoShareASize) {
    Puzzle puzzle(
        Database({{5, 6, {{0, 0, 0, 0}, {1, 2, 0, 0}, {2, 4, 0, 0}}, {{0, 0, 5}, {1, 4, 5}}}}, true));
    ASSERT_TRUE(puzzle.StartPlay());
    const auto& database = puzzle.database();
    ASSERT_EQ(LevelPoolHandler::movablePools().size(), 3u);
    sdk::Pool* first = LevelPoolHandler::GetMovablePool(database.GetMovableObject(0));
    sdk::Pool* longer = LevelPoolHandler::GetMovablePool(database.GetMovableObject(1));
    sdk::Pool* second = LevelPoolHandler::GetMovablePool(database.GetMovableObject(2));
    EXPECT_EQ(first->name(), "Movable_1x2");
    EXPECT_EQ(longer->name(), "Movable_1x3");
    EXPECT_EQ(second->name(), "Movable_1x2");
    EXPECT_NE(first, second);
    // One active object in each pool shows that every car was taken from the pool of its own kind
    // and not twice from a shared one.
    for (sdk::Pool* pool : {first, longer, second}) EXPECT_EQ(pool->ActiveCount(), 1) << pool->name();
    EXPECT_EQ(LevelPoolHandler::GetObstaclePool(database.GetObstacle(0))->name(), "Obstacle_0");
    EXPECT_EQ(LevelPoolHandler::GetObstaclePool(database.GetObstacle(1))->name(), "Obstacle_1");
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::obstacles().size(), 2u);
    EXPECT_TRUE(Puzzle::Shown("Obstacle1"));
    EXPECT_TRUE(Puzzle::Shown("Car2"));
}

TEST(Spawning, TheEnvironmentFramesAnyLevelSize) {
    Puzzle puzzle(Database({OneCarLevel()}));
    parkingjam::EnvironmentController* environment = parkingjam::LevelController::Environment.get();
    ASSERT_NE(environment, nullptr);
    parkingjam::Level wide;
    wide.size = {8, 12};
    // Init is called straight on the environment the puzzle already shows, so the layout is worked
    // out again from the size passed in and not from the level being played.
    environment->Init(wide, false);
    ExpectAt(environment->rightRoad, {8.25f, 0.0f, 12.25f}, "right road");
    ExpectAt(environment->topRoad, {-0.25f, 0.0f, 12.25f}, "top road");
    ExpectAt(environment->bottomRoad, {8.25f, 0.0f, -0.25f}, "bottom road");
    ExpectAt(environment->topEnvironment, {0.0f, 0.0f, 17.0f}, "top environment");
    EXPECT_NEAR(environment->middleParking->localScale().z, 2.54f, 1e-4f);
    EXPECT_NEAR(environment->bottomBorder->localPosition().z, 4.0f, 1e-4f);  // W / 2, as the scene lays it
    EXPECT_NEAR(environment->leftBorder->localScale().x, 10.5f, 1e-4f);
    EXPECT_FLOAT_EQ(environment->BlendValue(), 0.0f);
    parkingjam::Level shallow;
    shallow.size = {8, 9};
    // The same environment is laid out a second time, which would go wrong if Init added to what
    // the first call left behind.
    environment->Init(shallow, true);
    // Three rows fewer take 2.5 off the middle part's scale, from 2.54 to 0.04. Nine rows thus
    // leave it almost flat but still above zero.
    EXPECT_NEAR(environment->middleParking->localScale().z, 0.04f, 1e-5f);
    EXPECT_FLOAT_EQ(environment->BlendValue(), 1.0f);
}

// Two 1 x 2 cars per column, at rows 0 and 4 of six, fill the lot without overlapping.
TEST(Spawning, TwelveCarsBounceInWhileInputWaitsOneSecond) {
    FixtureLevel twelve{6, 6, {}};
    for (int x = 0; x < 6; ++x) {
        twelve.cars.push_back({0, x, 0, 0});
        twelve.cars.push_back({0, x, 4, 0});
    }
    Puzzle puzzle(Database({twelve}));
    // Touch has to be on before the game starts, otherwise the check after StartGame couldn't tell
    // the bounce-in's hold from the start panel's own.
    ASSERT_TRUE(puzzle.RunUntil([] { return parkingjam::UITouchHandler::Enabled; }, 5.0f));
    GameController::StartGame();
    EXPECT_FALSE(parkingjam::UITouchHandler::Enabled);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 12);
    // The two runs bracket the hold: at 0.95 seconds input is still off, and at 1.05 it is on. By
    // then each car must also have finished growing to full scale.
    puzzle.world.RunSeconds(0.95f);
    EXPECT_FALSE(parkingjam::UITouchHandler::Enabled);
    puzzle.world.RunSeconds(0.1f);
    EXPECT_TRUE(parkingjam::UITouchHandler::Enabled);
    for (MovableController* car : parkingjam::LevelObjectsSpawner::movables())
        EXPECT_NEAR(car->transform()->localScale().x, 1.0f, 1e-3f) << car->gameObject()->name;
}

// The obstacle may only turn solid once its cell is free. Until then it stays in its waiting state
// with the blocking collider off, so it never pushes into a car standing over it.
TEST(Spawning, AMovingObstacleNeverRisesIntoACar) {
    // The car parks over the bollard's cell, as no level does, to hold it down.
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}}, {{1, 2, 3}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    auto* bollard = parkingjam::LevelObjectsSpawner::obstacles().at(0);
    ASSERT_TRUE(bollard->isMoving);
    ASSERT_TRUE(puzzle.RunUntil([&] { return bollard->IsWaitingForCar(); }, 5.0f));
    EXPECT_FALSE(bollard->blockingCollider->enabled());
    // A further second changes nothing, so the wait ends with the car leaving and not with a
    // timeout.
    puzzle.world.RunSeconds(1.0f);
    EXPECT_TRUE(bollard->IsWaitingForCar());
    EXPECT_FALSE(bollard->blockingCollider->enabled());
    parkingjam::LevelObjectsSpawner::RemoveCar(Puzzle::Car(0));
    // Once the car is taken off the spawner's list, the obstacle has to notice by itself and be
    // solid within half a second.
    EXPECT_TRUE(puzzle.RunUntil([&] { return bollard->blockingCollider->enabled(); }, 0.5f));
    EXPECT_FALSE(bollard->IsWaitingForCar());
}

TEST(Spawning, ANewCarSkinRespawnsTheCarsAtTheirCellsAndANewEnvironmentReplacesTheOld) {
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}, {0, 0, 3, 0}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    MovableController* moved = Puzzle::Car(1);
    // The position is copied before the swipe, because the respawned car must stand where the
    // level puts it and not where the old one had got to.
    const Vector3 start = moved->transform()->position();
    puzzle.Swipe(moved, {0.0f, 100.0f});
    // A tenth of a second leaves the swipe under way, so the skin change arrives while the car may
    // still be moving.
    puzzle.world.RunSeconds(0.1f);
    ASSERT_TRUE(sdk::SkinStore::SelectProduct(1));  // the taxis
    // The car skin takes effect within SelectProduct itself: no frame runs before these checks.
    // The car is fetched again through Puzzle::Car, as the old pointer may no longer be the one in
    // play.
    EXPECT_EQ(GameController::CarsSkinId(), 1);
    ASSERT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 2);
    MovableController* respawned = Puzzle::Car(1);
    EXPECT_NE(respawned->gameObject()->name.find("Car"), std::string::npos);
    EXPECT_LT(engine::Vector3::Distance(respawned->transform()->position(), start), 1e-4f);
    EXPECT_NE(respawned->movableRenderer->sharedMaterial()->name.find("Taxi"), std::string::npos);

    auto* oldEnvironment = parkingjam::LevelController::Environment.get();
    ASSERT_TRUE(sdk::SkinStore::SelectProduct(11));  // the harbour, a frame after its choice
    // Unlike the car skin, the lot is not swapped inside the call. Until the next frame both the
    // environment and its skin id are the old ones, so code that selects a lot can't use the new
    // one at once.
    EXPECT_EQ(parkingjam::LevelController::Environment.get(), oldEnvironment);
    EXPECT_EQ(GameController::EnvironmentSkinId(), 0);
    puzzle.world.Frame();
    EXPECT_EQ(GameController::EnvironmentSkinId(), 11);
    ASSERT_TRUE(parkingjam::LevelController::Environment);
    EXPECT_NE(parkingjam::LevelController::Environment.get(), oldEnvironment);
    // Swapping the lot must not lose or double the cars.
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 2);
}

TEST(Spawning, ALotOrCarSkinChosenAgainIsShownAgainSoChangesMakeNothingNew) {
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}, {1, 0, 2, 0}}, {{0, 4, 5}, {1, 4, 1}}}}));
    auto* city = parkingjam::LevelController::Environment.get();
    // The new lot takes the panel as the old one shows it, every text's font size with it.
    auto* cityPanel = city->WinPanel();
    // Four different sizes, so that a text copied from the wrong neighbour is caught as well as
    // one not copied at all.
    cityPanel->perfectText->fontSize = 31;
    cityPanel->coinsText->fontSize = 32;
    cityPanel->getX3ButtonText->fontSize = 33;
    cityPanel->noThanksText->fontSize = 34;
    ASSERT_TRUE(sdk::SkinStore::SelectProduct(11));
    puzzle.world.Frame();
    auto* harbour = parkingjam::LevelController::Environment.get();
    ASSERT_NE(harbour, city);
    const auto* harbourPanel = harbour->WinPanel();
    EXPECT_EQ(harbourPanel->perfectText->fontSize, 31);
    EXPECT_EQ(harbourPanel->coinsText->fontSize, 32);
    EXPECT_EQ(harbourPanel->getX3ButtonText->fontSize, 33);
    EXPECT_EQ(harbourPanel->noThanksText->fontSize, 34);

    ASSERT_TRUE(puzzle.StartPlay());
    ASSERT_TRUE(sdk::SkinStore::SelectProduct(10));
    puzzle.world.Frame();
    // The very same object comes back: a replaced lot is switched off and kept, not destroyed, and
    // choosing it again only switches it on.
    EXPECT_EQ(parkingjam::LevelController::Environment.get(), city);
    EXPECT_TRUE(city->gameObject()->activeInHierarchy());
    EXPECT_FALSE(harbour->gameObject()->activeInHierarchy());
    // A name finds what is on screen, not a lot put away.
    EXPECT_EQ(Puzzle::Find("winCanvas"), cityPanel->winCanvas);
    // The canvas found is itself inactive, so the search does see hidden objects within the shown
    // lot. It passes over the harbour's canvas of the same name because that whole lot is off.
    EXPECT_FALSE(cityPanel->winCanvas->activeSelf());

    // Once each skin has been shown, going back and forth makes no object and no pool more.
    auto round = [&] {
        // The round ends on the city and the first car skin, the ones it started from, so each
        // round repeats the same four changes and the checks after the loop can expect the city.
        for (int id : {11, 1, 10, 0}) {
            ASSERT_TRUE(sdk::SkinStore::SelectProduct(id));
            puzzle.world.Frame();
        }
    };
    // The first round is left out of the count, since the taxis have not been shown before and may
    // still need objects and a pool.
    round();
    // Instance numbers count every object made: two marks made around the rounds tell what came between.
    auto mark = [] { return engine::SceneManager::GetActiveScene()->CreateObject("mark").GetInstanceID(); };
    const int first = mark();
    const int before = mark();
    const int pools = sdk::Pools::Count();
    for (int i = 0; i < 10; ++i) round();
    // The first two marks were made back to back, so their difference is what one object costs. If
    // ten rounds lie between the next two and the difference is the same, nothing was created.
    // Comparing differences also works whichever way the numbers run.
    EXPECT_EQ(mark() - before, before - first);
    EXPECT_EQ(sdk::Pools::Count(), pools);
    EXPECT_EQ(parkingjam::LevelController::Environment.get(), city);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 2);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::obstacles().size(), 2u);
    for (const auto* car : parkingjam::LevelObjectsSpawner::movables())
        EXPECT_TRUE(car->gameObject()->activeInHierarchy());
}

// A lot change swaps the environment while the start panel is still working through its opening.
// If that left touch off or the panel stuck, StartPlay would fail.
TEST(Spawning, ALotChangedWhileTheStartPanelOpensStillLetsTheFirstTapIn) {
    // Before the panel opens, while its title fades in (touch still off), and after.
    for (float after : {0.5f, 1.6f, 1.8f, 2.3f, 4.0f}) {
        // Each delay gets a puzzle of its own, so the panel's timing starts from zero every time.
        Puzzle puzzle(Database({OneCarLevel()}));
        puzzle.world.RunSeconds(after);
        ASSERT_TRUE(sdk::SkinStore::SelectProduct(11)) << after;
        puzzle.world.Frame();
        ASSERT_TRUE(puzzle.StartPlay()) << after;
        EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 1) << after;
    }
}

}  // namespace
