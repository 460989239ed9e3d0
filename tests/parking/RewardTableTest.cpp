// The level reward table: the generator's rows, the first-match lookup and the multiplied row.
#include <gtest/gtest.h>

#include "parking/AllLevelRewards.h"

using parking::AllLevelRewards;
using parking::LevelReward;

namespace {

// Generating replaces whatever the table held and yields levels 1 to 20 in order.
TEST(RewardTable, GeneratorMakesTwentyRowsRoundedHalfToEven) {
    AllLevelRewards table;
    // Thirty stale rows are more than the twenty generated, so rows left over at the end would
    // show in the size.
    for (int i = 0; i < 30; ++i) table.levelRewards.push_back({99, 1, 1, 1});
    table.GenerateLevelRewards();
    ASSERT_EQ(table.levelRewards.size(), 20u);

    struct Row {
        // The base is split into a half, three tenths and a fifth: 1305 gives 652.5, 391.5 and
        // 261, rounded to 652, 392 and 261. In these rows the rounded parts still add up to the
        // base.
        int level, base, bronze, silver, gold;
    };
    // Level 2 rounds 72.5 down and 43.5 up; level 10 rounds 1812.5 down and 1087.5 up.
    for (const Row r : {Row{1, 36, 18, 11, 7}, Row{2, 145, 72, 44, 29}, Row{6, 1305, 652, 392, 261},
                        Row{10, 3625, 1812, 1088, 725}, Row{20, 14500, 7250, 4350, 2900}}) {
        const LevelReward* entry = table.GetRewardsForLevel(r.level);
        ASSERT_NE(entry, nullptr) << r.level;
        EXPECT_EQ(entry->bronzeCoins, r.bronze) << r.level;
        EXPECT_EQ(entry->silverCoins, r.silver) << r.level;
        EXPECT_EQ(entry->goldCoins, r.gold) << r.level;
        EXPECT_EQ(entry->Total(), r.base) << r.level;
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(table.levelRewards[i].level, i + 1);
}

TEST(RewardTable, LookupTakesTheFirstMatchAndAnswersNoneForAMissingLevel) {
    AllLevelRewards table;
    // An empty table answers null too, so callers have to check before reading a row.
    EXPECT_EQ(table.GetRewardsForLevel(1), nullptr);
    // Level 3 is there twice, with different amounts, and the rows are out of order: the lookup
    // goes by list order and needs no sorting.
    table.levelRewards = {{3, 1, 2, 3}, {1, 10, 20, 30}, {3, 7, 8, 9}};
    ASSERT_NE(table.GetRewardsForLevel(3), nullptr);
    EXPECT_EQ(table.GetRewardsForLevel(3)->bronzeCoins, 1);
    EXPECT_EQ(table.GetRewardsForLevel(1)->goldCoins, 30);
    EXPECT_EQ(table.GetRewardsForLevel(2), nullptr);
    EXPECT_EQ(AllLevelRewards::CalculateRewardWithMultiplier(18, 3), 54);
    // The product of 6000000000 exceeds int and is held at its maximum.
    EXPECT_EQ(AllLevelRewards::CalculateRewardWithMultiplier(2000000000, 3), 2147483647);  // no wrap
}

TEST(RewardTable, AMultipliedRowMultipliesEachAmountAndItsTotalWithoutWrapping) {
    const LevelReward row = AllLevelRewards::MultipliedReward({7, 18, 11, 7}, 3);
    EXPECT_EQ(row.level, 7);
    EXPECT_EQ(row.bronzeCoins, 54);
    EXPECT_EQ(row.silverCoins, 33);
    EXPECT_EQ(row.goldCoins, 21);
    EXPECT_EQ(row.Total(), 108);
    // An edited table's large amounts stay at the int range, one by one and added up.
    const LevelReward large = AllLevelRewards::MultipliedReward({1, 1500000000, 800000000, 1}, 2);
    // 3000000000 is capped here, while the silver amount still fits; the total is then capped
    // again when the three are added.
    EXPECT_EQ(large.bronzeCoins, 2147483647);
    EXPECT_EQ(large.silverCoins, 1600000000);
    EXPECT_EQ(large.Total(), 2147483647);
}

}  // namespace
