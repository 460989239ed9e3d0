// The "Gameplay_Factory" scene as content builds it: its levels, cars and panels, and a level played with the
// car driving itself into the bay or into a barrier.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/parking/GameplayFactoryScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "parking/CustomCamera.h"
#include "sdk/vehicle/Autopilot.h"
#include "sdk/vehicle/CarController.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace parking_test;
using testing_support::TestWorld;

namespace {

// Loads the scene the way the game does, after the start-up scene's ads manager came up.
parking::GameManager* LoadFactory(TestWorld& world, bool withAds = true) {
    if (withAds) StartAds(world);
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("Gameplay_Factory", content::BuildGameplayFactory);
    SceneManager::AddToBuild("Menu", [](Scene&) {});
    SceneManager::LoadSceneNow("Gameplay_Factory");
    world.Frame();
    return parking::GameManager::Instance.get();
}

GameObject* Find(const std::string& path) {
    return SceneManager::FindByNameOrPath(path, true);
}

bool Shown(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

// Drives the car in play to an object, as the play script's drive-to does; runs until `done` or the drive
// ends.
sdk::Autopilot::Outcome DriveTo(TestWorld& world, const std::string& path, const std::function<bool()>& done,
                                float maxSeconds = 30.0f) {
    GameObject* car = parking::GameManager::Instance->targetCar;
    auto* pilot = car->GetComponent<sdk::Autopilot>();
    if (!pilot) pilot = car->AddComponent<sdk::Autopilot>();
    pilot->maxSeconds = maxSeconds;
    pilot->Begin(Find(path)->transform()->position());
    for (int frame = 0; frame < 60 * maxSeconds + 60 && !pilot->finished() && !done(); ++frame) world.Frame();
    return pilot->outcome();
}

TEST(FactoryScene, HoldsTwentyNineDifferentLevelsSixCarsAndThePanels) {
    TestWorld world;
    parking::GameManager* manager = LoadFactory(world, false);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Levels.size(), 29u);
    ASSERT_EQ(manager->CarPositions.size(), 29u);
    std::set<std::tuple<float, float, float, float>> layouts;
    for (const content::LevelLayout& l : content::GameplayFactoryLayouts())
        layouts.insert({l.bayX, l.bayZ, l.heading, l.slack});
    EXPECT_EQ(layouts.size(), 29u);

    for (int n = 1; n <= 29; ++n) {
        const std::string level = "Level" + std::to_string(n);
        EXPECT_EQ(manager->Levels[n - 1], Find(level)) << level;
        GameObject* bay = Find(level + "/Bay");
        ASSERT_NE(bay, nullptr) << level;
        EXPECT_EQ(bay->tag, "Finish_Point");
        ASSERT_NE(bay->GetComponent<Collider>(), nullptr);
        EXPECT_TRUE(bay->GetComponent<Collider>()->isTrigger);
        for (int b = 1; b <= 4; ++b) {
            GameObject* barrier = Find(level + "/Barrier" + std::to_string(b));
            ASSERT_NE(barrier, nullptr) << level << " " << b;
            EXPECT_EQ(barrier->tag, "Barrier");
            EXPECT_FALSE(barrier->GetComponent<Collider>()->isTrigger);
        }
        EXPECT_EQ(Shown(level), n == 1) << level;  // nothing stored: level 1 is played
    }

    ASSERT_EQ(manager->carObjects.size(), 6u);
    for (GameObject* car : manager->carObjects) {
        EXPECT_EQ(car->tag, "Player");
        EXPECT_NE(car->GetComponent<sdk::CarController>(), nullptr);
        auto* judge = car->GetComponent<parking::CarCollisions>();
        ASSERT_NE(judge, nullptr);
        EXPECT_NE(car->transform()->FindDeep(judge->nameCollider), nullptr);
        EXPECT_NE(car->GetComponentInChildren<parking::CustomCamera>(true), nullptr);
    }
    EXPECT_EQ(manager->targetCar, manager->carObjects[0]);
    EXPECT_TRUE(manager->targetCar->activeSelf());
    EXPECT_FALSE(manager->carObjects[1]->activeSelf());

    ASSERT_NE(manager->rewardSystem, nullptr);
    // A row for every level, the generator's rule carried on past its 20: level 21 pays 15986 in all.
    for (int n = 1; n <= 29; ++n) {
        const parking::LevelReward* row = manager->rewardSystem->GetRewardsForLevel(n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_GT(row->bronzeCoins, 0) << n;
    }
    const parking::LevelReward* row21 = manager->rewardSystem->GetRewardsForLevel(21);
    EXPECT_EQ(row21->bronzeCoins + row21->silverCoins + row21->goldCoins, 15986);
    EXPECT_EQ(manager->scoreTexts.size(), 4u);
    EXPECT_EQ(manager->ClaimRewardBtns.size(), 5u);
    for (const char* name :
         {"CompletePanel_1", "CompletePanel_2", "FailPanel_1", "FailPanel_2", "PausePanel", "MultixPanel",
          "DoubleRewardPanel", "GetExtraChanceRewardPanel", "nextBtn", "homeBtn", "GetExtraChanceBtn",
          "DoubleRewardBtn", "remainingRewardTimer", "LevelText", "DummyLoading", "EffectPool", "GearBtn",
          "CameraDragArea",
          // named after the fields that hold them, so a play script reaches them by name
          "newlyCreatedEnvironment", "raceBtn", "reverseBtn", "raceArrow", "reverseArrow", "controlPanel",
          "CollisionsCount", "WarningIcon", "parkingIcon", "ParkingFillImage", "PercentageText"})
        EXPECT_NE(Find(name), nullptr) << name;
    EXPECT_EQ(Find("LevelText")->GetComponent<Text>()->text, "LEVEL 01");
}

TEST(FactoryScene, DrivingIntoTheBayOfLevel1WinsIt) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    PlayerPrefs::SetInt(Keys::selected_car, 0);
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 0);
    parking::GameManager* manager = LoadFactory(world);
    ASSERT_NE(manager, nullptr);
    // The first manager is freed by the reload below and its address may be reused: compare ids.
    const int managerId = manager->GetInstanceID();
    world.RunSeconds(2.0f);  // the car settles on its wheels; the judge finds its collider
    auto* judge = manager->targetCar->GetComponent<parking::CarCollisions>();

    DriveTo(world, "Level1/Bay", [&] { return judge->isLevelCompleted; });
    ASSERT_TRUE(judge->isLevelCompleted) << judge->percentageInside;
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 1);
    EXPECT_TRUE(Shown("CompletePanel_1"));
    EXPECT_EQ(Events("lvl_comp1"), 1);
    world.RunSeconds(3.9f);
    EXPECT_FALSE(Shown("CompletePanel_2"));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(Shown("CompletePanel_2"));
    EXPECT_FALSE(Shown("CompletePanel_1"));
    EXPECT_EQ(Find("TotalText")->GetComponent<Text>()->text, "36");
    // The parked car stays put.
    EXPECT_LT(manager->targetCar->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f);

    // The way on: the decline button after its delay, then the next level in a fresh load of the scene.
    EXPECT_FALSE(Shown("noThanksBtn"));
    world.RunSeconds(3.1f);
    ASSERT_TRUE(Shown("noThanksBtn"));
    ASSERT_TRUE(Find("noThanksBtn")->GetComponent<Button>()->Click());
    ASSERT_TRUE(Shown("nextBtn"));
    ASSERT_TRUE(Find("nextBtn")->GetComponent<Button>()->Click());
    world.Frame();
    parking::GameManager* next = parking::GameManager::Instance.get();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->GetInstanceID(), managerId);
    world.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_level), 2);
    EXPECT_EQ(Find("LevelText")->GetComponent<Text>()->text, "LEVEL 02");
    EXPECT_TRUE(Shown("Level2"));
    EXPECT_FALSE(Shown("Level1"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);
}

TEST(FactoryScene, ThreeRunsIntoABarrierOfLevel1FailItAndOfferTheExtraChance) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 0);
    parking::GameManager* manager = LoadFactory(world);
    world.RunSeconds(2.0f);
    auto* car = manager->targetCar->GetComponent<sdk::CarController>();
    auto drive = [&](float throttle, float seconds) {
        car->SetScriptedInput(throttle, 0.0f);
        world.RunSeconds(seconds);
        car->ClearScriptedInput();
    };

    // Straight back into the pillar behind the start, then forward off it, as the play script does.
    for (const char* shown : {"02", "01", "00"}) {
        if (shown[1] != '2') {
            drive(1.0f, 1.0f);
            world.RunSeconds(1.0f);
        }
        EXPECT_FALSE(Shown("FailPanel_1")) << shown;
        // The hit blinks the warning icon, which is off again before the next run.
        car->SetScriptedInput(-1.0f, 0.0f);
        bool blinked = false;
        for (int frame = 0; frame < 150; ++frame) {
            world.Frame();
            blinked = blinked || Find("WarningIcon")->GetComponent<Image>()->enabled();
        }
        car->ClearScriptedInput();
        EXPECT_TRUE(blinked) << shown;
        world.RunSeconds(1.5f);
        EXPECT_FALSE(Find("WarningIcon")->GetComponent<Image>()->enabled()) << shown;
        EXPECT_EQ(Find("CollisionsCount")->GetComponent<Text>()->text, shown);
    }
    EXPECT_TRUE(Shown("FailPanel_1"));
    EXPECT_TRUE(Shown("GetExtraChanceBtn"));
    EXPECT_EQ(Events("lvl_fail_ps1"), 1);
    // Counting down since the last hit, a blink and a second ago.
    world.RunSeconds(1.0f);
    EXPECT_EQ(Find("remainingRewardTimer")->GetComponent<Text>()->text, "07 Seconds");
}

}  // namespace
