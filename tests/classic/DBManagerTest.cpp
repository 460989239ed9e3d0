/*
 * Exercises the manager component through which gifts, unlocks and grants reach the Database
 * singleton. The fixture starts one manager with known gift amounts. The tests then call it
 * directly or by method name, as a scene binding would, and read the outcome from the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "classic/data/DBManager.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/data/store.h"
#include "engine/SceneManager.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::DBManager;
using testing_support::TestWorld;

namespace {

class DBManagerTest : public ::testing::Test {
protected:
    DBManagerTest() {
        manager = world.Make<DBManager>("DB");
        manager->fg_facebook = 500;
        manager->fg_twitter = 700;
        manager->fg_anotherGame = 900;
        // The amounts are set before this frame, which gives the manager its start.
        world.Frame();
    }
    TestWorld world;
    DBManager* manager = nullptr;
};

TEST_F(DBManagerTest, InstanceIsTheStartedManagerAndNullOnceItsSceneIsGone) {
    EXPECT_EQ(DBManager::instance.get(), manager);
    EXPECT_EQ(manager->db, &Database::Instance());
    // The new scene replaces the manager's one, and the instance pointer must then read null
    // instead of dangling.
    engine::SceneManager::CreateScene("Elsewhere");
    EXPECT_EQ(DBManager::instance.get(), nullptr);
}

TEST_F(DBManagerTest, EachGiftPaysOnceByName) {
    Database& db = Database::Instance();
    for (auto [method, flag, amount] : {std::tuple{"GiftFacebook", &db.fg_facebook, 500},
                                        {"GiftTwitter", &db.fg_twitter, 700},
                                        {"GiftAnotherGame", &db.fg_anotherGame, 900}}) {
        // Read anew for each gift, because the earlier gifts have already raised the balance.
        const int before = db.Gold;
        EXPECT_TRUE(manager->CallByName(method));
        EXPECT_EQ(db.Gold - before, amount) << method;
        EXPECT_TRUE(*flag) << method;
        manager->CallByName(method);
        EXPECT_EQ(db.Gold - before, amount) << method << " paid twice";
    }
    // A reset clears the flags, so the gifts can be taken again.
    manager->Reset();
    manager->GiftTwitter();
    // The reset also puts the gold back to its default, so the 2100 paid above is gone: 2000 + 700
    // = 2700.
    EXPECT_EQ(db.Gold, 2700);
}

TEST_F(DBManagerTest, OpenAllLevelsKeepsUnlockedOnesAndAppendsTheRestInCatalogueOrder) {
    manager->CallByName("AddLevel", std::string("5"));
    manager->OpenAllLevels();
    // "FunMap1" comes with a new store and "5" was unlocked by hand, so both stay in front
    // although the catalogue lists "1" first.
    std::vector<std::string> expected = {"FunMap1", "5"};
    for (const std::string& level : classic::GameConfigs::Levels)
        if (level != "FunMap1" && level != "5") expected.push_back(level);
    EXPECT_EQ(Database::Instance().Levels.get(), expected);

    manager->OpenAllCars();
    std::vector<std::string> busses = Database::Instance().Busses;
    // The two vehicles owned from the start are also the catalogue's first two, so here appending
    // gives exactly the catalogue order.
    EXPECT_EQ(busses, classic::GameConfigs::Busses);
}

TEST_F(DBManagerTest, GrantsAddToTheBalancesAndClamp) {
    auto* grants = world.Make<classic::store>("Store");
    Database& db = Database::Instance();
    grants->CallByName("RewardPearl", 5);
    grants->CallByName("RewardCash", 300);
    manager->CallByName("GiveGold", 200);
    // The defaults are 10 pearls and 2000 gold: 10 + 5 = 15, and 2000 + 300 + 200 = 2500.
    EXPECT_EQ(db.Pearl, 15);
    EXPECT_EQ(db.Gold, 2500);
    manager->GiveGold(INT_MAX);
    grants->RewardCash(INT_MAX);
    EXPECT_EQ(db.Gold, INT_MAX);
}

}  // namespace
