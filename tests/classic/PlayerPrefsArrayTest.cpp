/*
 * Checks how lists are kept in `PlayerPrefs`, which holds single values: the length under
 * "<name>_count" and the elements under "<name>_0", "<name>_1" and so on. The count alone decides
 * how much is read, so leftover elements are ignored and missing ones become defaults. A test
 * compares the list calls with direct access to the same keys, which fixes the stored format as
 * well as the round trip.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "classic/data/PlayerPrefsArray.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

using classic::PlayerPrefsArray;
using engine::PlayerPrefs;
using testing_support::TestWorld;

namespace {

TEST(PlayerPrefsArray, StringListUsesCountAndNumberedKeys) {
    TestWorld world;
    PlayerPrefsArray::SetString("Busses", {"golf", "subaru"});

    EXPECT_EQ(PlayerPrefs::GetInt("Busses_count"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Busses_0"), "golf");
    EXPECT_EQ(PlayerPrefs::GetString("Busses_1"), "subaru");
    EXPECT_EQ(PlayerPrefsArray::GetString("Busses"), (std::vector<std::string>{"golf", "subaru"}));
}

TEST(PlayerPrefsArray, ShorterWriteLeavesAStaleTailThatIsNeverRead) {
    TestWorld world;
    PlayerPrefsArray::SetString("L", {"a", "b", "c"});
    PlayerPrefsArray::SetString("L", {"x"});

    EXPECT_EQ(PlayerPrefsArray::GetString("L"), std::vector<std::string>{"x"});
    // Writing one element replaces "L_0" and the count but deletes nothing, so the keys at 1 and 2
    // keep their old text.
    EXPECT_EQ(PlayerPrefs::GetString("L_1"), "b");
    EXPECT_EQ(PlayerPrefs::GetString("L_2"), "c");

    PlayerPrefsArray::SetString("L", {});
    // The default of -1 tells a stored count of 0 from a missing key, which `GetInt` would
    // otherwise also report as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("L_count", -1), 0);
    EXPECT_TRUE(PlayerPrefsArray::GetString("L").empty());
    EXPECT_EQ(PlayerPrefs::GetString("L_0"), "x");

    // A longer write later takes the old positions over again.
    PlayerPrefsArray::SetString("L", {"p", "q", "r", "s"});
    EXPECT_EQ(PlayerPrefsArray::GetString("L"), (std::vector<std::string>{"p", "q", "r", "s"}));
}

TEST(PlayerPrefsArray, IntAndFloatListsRoundTripAndMissingElementsReadAsDefaults) {
    TestWorld world;
    EXPECT_TRUE(PlayerPrefsArray::GetInt("never").empty());
    EXPECT_TRUE(PlayerPrefsArray::GetFloat("never").empty());
    EXPECT_TRUE(PlayerPrefsArray::GetString("never").empty());

    PlayerPrefsArray::SetInt("I", {3, -7, INT_MAX});
    PlayerPrefsArray::SetFloat("F", {0.5f, -1.25f});
    EXPECT_EQ(PlayerPrefsArray::GetInt("I"), (std::vector<int>{3, -7, INT_MAX}));
    EXPECT_EQ(PlayerPrefsArray::GetFloat("F"), (std::vector<float>{0.5f, -1.25f}));

    // Takes elements out from under an intact count. The list must keep its length and positions,
    // so {3, -7, INT_MAX} reads as {3, 0, INT_MAX} and does not shrink to two.
    PlayerPrefs::DeleteKey("I_1");
    PlayerPrefs::DeleteKey("F_0");
    PlayerPrefs::SetInt("S_count", 2);
    PlayerPrefs::SetString("S_0", "only");
    EXPECT_EQ(PlayerPrefsArray::GetInt("I"), (std::vector<int>{3, 0, INT_MAX}));
    EXPECT_EQ(PlayerPrefsArray::GetFloat("F"), (std::vector<float>{0.0f, -1.25f}));
    EXPECT_EQ(PlayerPrefsArray::GetString("S"), (std::vector<std::string>{"only", ""}));
}

TEST(PlayerPrefsArray, DamagedCountsReadAsEmptyLists) {
    // Negative counts and those from one above the limit are rejected before any element is read,
    // so a damaged number cannot cause a huge allocation.
    for (int count : {-1, INT_MIN, PlayerPrefsArray::kMaxCount + 1, INT_MAX}) {
        TestWorld world;
        PlayerPrefs::SetInt("L_count", count);
        PlayerPrefs::SetString("L_0", "kept");
        EXPECT_TRUE(PlayerPrefsArray::GetString("L").empty()) << count;
        EXPECT_TRUE(PlayerPrefsArray::GetInt("L").empty()) << count;
        EXPECT_TRUE(world.Logged("impossible stored count")) << count;
        EXPECT_EQ(PlayerPrefs::GetString("L_0"), "kept") << "a read never deletes";
    }
    TestWorld world;
    PlayerPrefs::SetString("L_count", "3");  // a count of the wrong type reads as absent
    EXPECT_TRUE(PlayerPrefsArray::GetString("L").empty());
    // The limit itself is still valid. The list gets its full length, although apart from "L_0" no
    // elements were stored.
    PlayerPrefs::SetInt("L_count", PlayerPrefsArray::kMaxCount);
    EXPECT_EQ(PlayerPrefsArray::GetString("L").size(), static_cast<std::size_t>(PlayerPrefsArray::kMaxCount));
}

}  // namespace
