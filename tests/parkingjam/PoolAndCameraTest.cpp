// The puzzle core's pools, the camera's framing and its developer keys.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "parkingjam/CameraController.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/puzzlecore/Pools.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;

namespace {

TEST(Pools, APoolStartsWithFiveGrowsOnDemandAndTakesBackOnlyItsOwn) {
    testing_support::TestWorld world;
    sdk::Pool* pool = sdk::Pools::Create("cones", engine::Prefab("Cone", [](GameObject&) {}));
    sdk::Pool* twin = sdk::Pools::Create("cones", engine::Prefab("OtherCone", [](GameObject&) {}));
    EXPECT_NE(pool, twin);
    EXPECT_EQ(sdk::Pools::Find("cones"), pool);
    EXPECT_EQ(pool->Count(), 5);
    EXPECT_EQ(pool->ActiveCount(), 0);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(pool->GetEntity());
    EXPECT_EQ(pool->Count(), 7);
    EXPECT_EQ(pool->ActiveCount(), 7);
    for (GameObject* go : taken) EXPECT_TRUE(go->activeSelf());
    pool->ReturnEntity(taken[0]);
    twin->ReturnEntity(taken[1]);  // not the twin's: ignored
    EXPECT_EQ(pool->ActiveCount(), 6);
    EXPECT_EQ(pool->GetEntity(), taken[0]);
    taken[2]->SetActive(false);  // hidden by its user without being returned: still out
    pool->ReturnAll();
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->Count(), 7);

    sdk::Pool* empty = sdk::Pools::Create("nothing", engine::Prefab());
    EXPECT_FALSE(empty->HasTemplate());
    EXPECT_EQ(empty->GetEntity(), nullptr);
    sdk::Pools::Delete(pool);
    EXPECT_EQ(sdk::Pools::Find("cones"), twin);
    world.Frame();
    EXPECT_FALSE(engine::IsAlive(taken[3]));
}

TEST(Camera, FramesTheLevelsCentreAtTheHeightItsWidthNeeds) {
    Puzzle puzzle(Database({{8, 12, {{0, 0, 0, 0}}}}));
    auto* camera = parkingjam::CameraController::instance.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(parkingjam::CameraController::hfov, 0.0f);
    // Worked by hand for this fixture: the scene's 60-degree vertical view on the 1080 x 1920 portrait screen
    // spans tan(hfov / 2) = tan(30) * 1080 / 1920 = 0.32476 to either side, so a span of 13 m seen at the
    // 65-degree pitch needs a height of sin(65) * 13 / (2 * 0.32476) = 18.1396 m. The camera stands
    // 18.1396 / tan(65) = 8.4586 m back from the centre (4, 6) along its heading.
    struct Case {
        float yaw;
        Vector3 at;
    };
    const Case cases[] = {
        {0.0f, {4.0f, 18.1396f, -2.4586f}},
        {-15.0f, {6.1893f, 18.1396f, -2.1704f}},
    };
    for (const Case& c : cases) {
        const float s = 13.0f;
        const Vector3 at = camera->GetCameraPosition(*parkingjam::LevelController::CurrentLevel, c.yaw, s);
        EXPECT_NEAR(at.x, c.at.x, 1e-3f) << c.yaw;
        EXPECT_NEAR(at.y, c.at.y, 1e-3f) << c.yaw;
        EXPECT_NEAR(at.z, c.at.z, 1e-3f) << c.yaw;
        const Vector3 view = engine::Quaternion::Euler(camera->pitch, c.yaw, 0.0f) * Vector3::forward();
        const float h = c.at.y;
        const Vector3 through = at + view * (h / std::fabs(view.y));  // where the view ray meets the ground
        EXPECT_NEAR(through.x, 4.0f, 1e-3f) << c.yaw;
        EXPECT_NEAR(through.z, 6.0f, 1e-3f) << c.yaw;
    }
    // The opening settles on the scene's field of view and then shows the start panel.
    ASSERT_TRUE(puzzle.RunUntil([] { return parkingjam::UITouchHandler::Enabled; }, 4.0f));
    EXPECT_FLOAT_EQ(parkingjam::CameraController::MainCamera->fieldOfView, camera->customFar);
}

TEST(Camera, TheDeveloperKeysStopTimeAndWidenTheView) {
    Puzzle puzzle(Database({OneCarLevel()}));
    puzzle.world.RunSeconds(2.0f);
    engine::Input::PressKey("l");
    puzzle.world.Frame();
    engine::Input::ReleaseKey("l");
    EXPECT_FLOAT_EQ(parkingjam::CameraController::MainCamera->fieldOfView, 90.0f);
    engine::Input::PressKey("k");
    puzzle.world.Frame();
    engine::Input::ReleaseKey("k");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

}  // namespace
