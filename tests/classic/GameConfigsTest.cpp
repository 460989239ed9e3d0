/*
 * Pins down the fixed catalogues of levels, vehicles and prices. Other code addresses them by
 * position, using the ids that the lookup functions return, so inserting or reordering an entry
 * shifts the meaning of every id after it. The expected numbers are written out here so that such
 * a change shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "classic/data/GameConfigs.h"

using classic::GameConfigs;

namespace {

TEST(GameConfigs, LookupsAreExactAndCaseSensitive) {
    // The levels "1" to "70" come first and the FunMaps follow, so level n has id n - 1 and FunMap
    // n has id 69 + n: FunMap20 is 89.
    for (auto [name, id] : {std::tuple{"1", 0},
                            {"70", 69},
                            {"FunMap1", 70},
                            {"FunMap20", 89},
                            {"71", -1},
                            {"funmap1", -1},
                            {"", -1}})
        EXPECT_EQ(GameConfigs::GetLevelID(name), id) << name;
    for (auto [name, id] : {std::tuple{"golf", 0}, {"bmw_2", 4}, {"mustang", 9}, {"BMW", -1}, {"bmw ", -1}})
        EXPECT_EQ(GameConfigs::GetBusID(name), id) << name;
    // The name exists as a level, but the free maps are a separate list, which is empty.
    EXPECT_EQ(GameConfigs::GetFreeMapID("FunMap1"), -1);
    EXPECT_EQ(GameConfigs::Levels.size(), 90u);
}

TEST(GameConfigs, VehiclesPricesAndDerivedMaterialPrices) {
    // identifier, gold price, pearl price, paint price, texture price
    const std::tuple<const char*, int, int, int, int> vehicles[] = {
        {"golf", 20000, 0, 1000, 2000},
        {"subaru", 20000, 0, 1000, 2000},
        {"audi sedan", 25000, 0, 1250, 2500},
        {"bmw", 29000, 30, 1450, 2900},
        {"bmw_2", 34000, 0, 1700, 3400},
        {"camaro", 39000, 250, 1950, 3900},
        {"range rover", 75000, 0, 3750, 7500},
        {"dodge", 75000, 240, 3750, 7500},
        {"camaro_modifiyeli", 88000, 0, 4400, 8800},
        {"mustang", 160000, 0, 8000, 16000}};
    // Stops the test here if the size is wrong, since the loop indexes ten entries.
    ASSERT_EQ(GameConfigs::Busses.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        auto [name, gold, pearls, paint, texture] = vehicles[i];
        EXPECT_EQ(GameConfigs::Busses[i], name);
        EXPECT_EQ(GameConfigs::BusPrices[i], gold) << name;
        EXPECT_EQ(GameConfigs::BusPearlPrices[i], pearls) << name;
        // The garage prices materials in single precision and pays the truncated amount.
        EXPECT_EQ(static_cast<int>(GameConfigs::colorPriceRate * static_cast<float>(gold)), paint) << name;
        // Paint costs 5 % of the vehicle's price and a texture 10 %: for 29000 gold that is 1450
        // and 2900.
        EXPECT_EQ(static_cast<int>(GameConfigs::texturePriceRate * static_cast<float>(gold)), texture)
            << name;
    }
    // The price lists are longer than the ten vehicles, so their size must not be used as the
    // number of vehicles.
    EXPECT_EQ(GameConfigs::BusPrices.size(), 20u);
    EXPECT_EQ(GameConfigs::BusPearlPrices.size(), 21u);
    EXPECT_EQ(GameConfigs::BusPearlPrices[18], 650);
}

TEST(GameConfigs, LevelRewardsCoverTheNumberedLevelsOnly) {
    ASSERT_EQ(GameConfigs::LevelReward.size(), 70u);
    EXPECT_EQ(GameConfigs::LevelReward[0], 1000);
    // Rewards are indexed by level id. They do not rise strictly: level 47 pays 19100, less than
    // the 19200 of level 46.
    EXPECT_EQ(GameConfigs::LevelReward[GameConfigs::GetLevelID("47")], 19100);
    EXPECT_EQ(GameConfigs::LevelReward[GameConfigs::GetLevelID("46")], 19200);
    EXPECT_EQ(GameConfigs::LevelReward[GameConfigs::GetLevelID("70")], 30000);
    // FunMap1 has id 70, just past the 70 rewards, so an id must be checked against the size
    // before it is used as an index here.
    EXPECT_GE(GameConfigs::GetLevelID("FunMap1"), static_cast<int>(GameConfigs::LevelReward.size()));
    EXPECT_EQ(GameConfigs::DontOpenWithNext, (std::vector<std::string>{"1", "FunMap1", "FunMap4"}));
    EXPECT_EQ(GameConfigs::MainMenuScene, "0-MENU");
    EXPECT_TRUE(GameConfigs::FreeMaps.empty() && GameConfigs::FreeMapPrices.empty() &&
                GameConfigs::Scenes.empty());
}

}  // namespace
