/*
 * Checks how the quality level is chosen, which settings follow at once and which wait, and what
 * listeners are told. The settings are static and shared by all tests, so each test relies on a
 * TestWorld to put them back to level 2, Medium. Changes go through SetQualityLevel, whose second
 * argument decides whether expensive settings such as anti-aliasing may change too.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/QualitySettings.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

TEST(QualitySettings, SixLevelsByNameStartingAtMedium) {
    TestWorld world;
    const std::vector<std::string> expected = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    EXPECT_EQ(QualitySettings::names(), expected);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(QualitySettings::SetQualityLevelByName(expected[static_cast<std::size_t>(i)]));
        EXPECT_EQ(QualitySettings::GetQualityLevel(), i);
    }
    // An unknown name returns false and leaves the level where the loop ended, at 5.
    EXPECT_FALSE(QualitySettings::SetQualityLevelByName("Insane"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
}

TEST(QualitySettings, OutOfRangeIndexChangesNothing) {
    TestWorld world;
    // With six levels the valid indices are 0 to 5, so 6 is the first one past the end.
    for (int bad : {-1, 6, 1000}) {
        QualitySettings::SetQualityLevel(bad, true);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << bad;
    }
    EXPECT_TRUE(TestWorld::Logged("out of range"));
    EXPECT_EQ(QualitySettings::changeCount(), 0);
}

TEST(QualitySettings, ExpensiveSettingsWaitForAChangeThatAllowsThem) {
    TestWorld world;
    QualitySettings::SetQualityLevel(4, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_FALSE(QualitySettings::lastChangeAppliedExpensive());
    EXPECT_EQ(QualitySettings::antiAliasing, 0);  // Medium's, still
    EXPECT_TRUE(QualitySettings::expensiveChangesPending());
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance, 70.0f);  // cheap ones apply at once

    // The level is already 4, yet the call is not ignored: it applies the expensive settings still
    // pending, and anti-aliasing goes from 0 to 4.
    QualitySettings::SetQualityLevel(4, true);
    EXPECT_TRUE(QualitySettings::lastChangeAppliedExpensive());
    EXPECT_EQ(QualitySettings::antiAliasing, 4);
    EXPECT_FALSE(QualitySettings::expensiveChangesPending());
    EXPECT_EQ(QualitySettings::vSyncCount, 1);
    // Without a second argument expensive settings are applied too, as anti-aliasing dropping back
    // to 0 shows.
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
    EXPECT_EQ(QualitySettings::antiAliasing, 0);
}

TEST(QualitySettings, ChangeEventCarriesPreviousAndNewLevelAndResetPutsEverythingBack) {
    // Declared outside the world because the handler holds a reference to it and the pairs are
    // read after the world has gone.
    std::vector<std::pair<int, int>> seen;
    {
        TestWorld world;
        QualitySettings::activeQualityLevelChanged.Add(
            [&](int from, int to) { seen.emplace_back(from, to); });
        QualitySettings::SetQualityLevel(5);
        QualitySettings::SetQualityLevel(5);  // same level: no change to report
        QualitySettings::SetQualityLevel(1);
        // Set by hand, apart from any level, to show that the reset also covers single values.
        QualitySettings::vSyncCount = 2;
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 5}, {5, 1}}));
    TestWorld fresh;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::vSyncCount, 1);
    EXPECT_EQ(QualitySettings::activeQualityLevelChanged.Count(), 0u);
}
