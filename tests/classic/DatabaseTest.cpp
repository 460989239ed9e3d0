/*
 * Checks the persistent store: its first-run defaults, typed access to balances and lists, the
 * reset, and the migration after a version change. Database reads and writes PlayerPrefs, so the
 * tests look at both sides, either through the object's fields or through the raw keys. A write
 * observer counts, orders or interrupts the writes. Application::version and the clock feed values
 * into a new store, so tests that depend on them set them before the first Instance() call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "classic/data/Database.h"
#include "classic/data/LensDirtEffect.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Clock.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using engine::PlayerPrefs;
using testing_support::TestWorld;
using Strings = std::vector<std::string>;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    // The observers capture local variables of the tests by reference, so none may stay registered
    // once a test body has ended.
    void TearDown() override { PlayerPrefs::SetWriteObserver(nullptr); }

    // What a new process sees: the store's singleton is gone, the preference store stays.
    static Database& Restart() {
        // References to the old singleton end here. Callers must go on with the one returned
        // below.
        engine::Statics::ResetAll();
        return Database::Instance();
    }

    TestWorld world;
};

TEST_F(DatabaseTest, FreshInstallWritesEveryDefault) {
    // A new store saves the current day and the app version, so both are fixed before it is
    // created.
    engine::Clock::SetNow(engine::DateTime(2026, 3, 4, 12, 0, 0));
    engine::Application::version = "2.5";
    Database& db = Database::Instance();

    EXPECT_EQ(PlayerPrefs::GetInt("DatabaseCreated"), 1);
    for (auto [key, value] : {std::tuple{"Gold", 2000},
                              {"Pearl", 10},
                              {"GoldRate", 1},
                              {"PearlRate", 1},
                              {"LifeRate", 1},
                              {"CurrentBus", 0},
                              {"CurrentBusMaterialIsTexture", 0},
                              {"CurrentBusMaterialIndex", 0},
                              {"fg_facebook", 0},
                              {"fg_twitter", 0},
                              {"fg_youtube", 0},
                              {"fg_vote", 0},
                              {"fg_anotherGame", 0},
                              {"ADSEnabled", 1},
                              {"QualityLevel", 2},
                              {"Mute", 1},
                              {"Lang", 0},
                              {"ControllerType", 2},
                              {"Sensor", 1},
                              {"first", 1}}) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The fallback -99 equals none of the expected values, so it cannot pass for a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -99), value) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetString("Version"), "2.5");
    // A tick is 100 ns, so a day has 864,000,000,000 of them. The division gives a whole day
    // number, and the noon of the clock above drops out.
    EXPECT_EQ(db.DailyRewardDay, static_cast<int>(engine::DateTime(2026, 3, 4).Ticks() / 864'000'000'000LL));
    // No reward has been taken yet, which shows as a missing key and not as a zero.
    EXPECT_FALSE(PlayerPrefs::HasKey("DailyRewardGiven"));
    EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru"}));
    EXPECT_EQ(db.Levels.get(), Strings{"FunMap1"});
    EXPECT_FALSE(db.CheckLevel("1"));
    EXPECT_TRUE(db.FreeMaps.get().empty());
    // An empty list still writes its count. The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeMaps_count", -1), 0);
    // Each of the ten vehicles starts with one material, kind 0 and index 0. The two checks after
    // the loop mark the end of that range: no eleventh vehicle and no material of kind 1.
    for (int bus = 0; bus < 10; ++bus)
        EXPECT_EQ(PlayerPrefs::GetInt("BusMaterial" + std::to_string(bus) + "-0-0"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("BusMaterial10-0-0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("BusMaterial0-1-0"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(DatabaseTest, ALaterStartWritesNothing) {
    Database::Instance().Gold = 123;
    int writes = 0;
    // Registered after the gold was set, so the count covers the restart alone.
    PlayerPrefs::SetWriteObserver([&](const std::string&, const std::string&) { ++writes; });
    Database& db = Restart();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(db.Gold, 123);
}

TEST_F(DatabaseTest, InstanceIsNotVisibleWhileTheDefaultsAreBeingWritten) {
    // Starts as true, so the test also fails if "QualityLevel" is never written and the observer
    // never gets to clear it.
    bool seenDuringCreation = true;
    PlayerPrefs::SetWriteObserver([&](const std::string& key, const std::string&) {
        // This key is written among the defaults, when the constructor's work is still under way.
        // Code run by that write must not find a half-filled store.
        if (key == "QualityLevel") seenDuringCreation = Database::HasInstance();
    });
    EXPECT_FALSE(Database::HasInstance());
    Database::Instance();
    EXPECT_FALSE(seenDuringCreation);
    EXPECT_TRUE(Database::HasInstance());
}

TEST_F(DatabaseTest, OwnedListsAppendOnceInOrderAndCompareExactly) {
    Database& db = Database::Instance();
    EXPECT_FALSE(db.addBus("golf"));
    EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru"}));
    EXPECT_TRUE(db.addBus("dodge"));
    EXPECT_TRUE(db.addBus("bmw"));
    // A repeated name is refused and must neither grow the list nor move the entry that is already
    // there.
    EXPECT_FALSE(db.addBus("dodge"));
    EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru", "dodge", "bmw"}));
    EXPECT_TRUE(db.CheckBus("bmw"));
    // Names are compared with their case, so "BMW" is not the owned "bmw".
    EXPECT_FALSE(db.CheckBus("BMW"));

    EXPECT_FALSE(db.CheckLevel("funmap1"));
    EXPECT_TRUE(db.addLevel("1"));
    EXPECT_EQ(db.Levels.get(), (Strings{"FunMap1", "1"}));
    // The catalogue has no free maps, so none is ever open or sold.
    EXPECT_FALSE(db.CheckFreeMap("FunMap1"));
    EXPECT_FALSE(db.addFreeMap("FunMap1"));
    EXPECT_EQ(db.Gold, 2000);
}

TEST_F(DatabaseTest, ADamagedListReadsEmptyAndStillTakesNewElements) {
    Database& db = Database::Instance();
    // A negative count makes the list read as empty, so "golf" is no longer found. The next add
    // then starts the list over, and "camaro" becomes its only element.
    PlayerPrefs::SetInt("Busses_count", -5);
    EXPECT_FALSE(db.CheckBus("golf"));
    EXPECT_TRUE(db.addBus("camaro"));
    EXPECT_EQ(db.Busses.get(), Strings{"camaro"});
}

TEST_F(DatabaseTest, CurrentBusOutsideTheCatalogueReadsAsTheFirstVehicle) {
    Database& db = Database::Instance();
    // The catalogue has ten vehicles, so 0 to 9 are valid. The values are written as raw
    // preferences to put numbers into the store that reading has to handle, and 10, -1 and INT_MAX
    // all read as 0.
    for (auto [stored, read] : {std::pair{9, 9}, {10, 0}, {-1, 0}, {INT_MAX, 0}, {3, 3}}) {
        PlayerPrefs::SetInt("CurrentBus", stored);
        EXPECT_EQ(db.CurrentBus, read) << stored;
    }
}

TEST_F(DatabaseTest, BalancesAddIn64BitsAndClampToTheIntRange) {
    Database& db = Database::Instance();
    // Each row holds start, delta and expected balance. INT_MAX - 5 + 100 passes the int range and
    // stops at INT_MAX. 10 + LLONG_MAX would overflow even 64 bits, so a wider sum alone is not
    // enough and the addition itself has to saturate.
    const std::tuple<int, long long, int> additions[] = {
        {2000, 500, 2500},           {INT_MAX - 5, 100, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 1, -10, INT_MIN}, {10, LLONG_MAX, INT_MAX},    {10, LLONG_MIN, INT_MIN},
    };
    for (auto [start, delta, expected] : additions) {
        db.Gold = start;
        db.Gold += delta;
        EXPECT_EQ(db.Gold, expected) << start << " + " << delta;
    }
    // Subtraction has its own edges: 0 - INT_MIN is 2147483648, one more than an int holds.
    // LLONG_MIN has no positive counterpart in 64 bits, so subtracting cannot simply be adding the
    // negated delta.
    const std::tuple<int, long long, int> subtractions[] = {
        {2000, 500, 1500},        {INT_MIN + 5, 100, INT_MIN}, {0, INT_MIN, INT_MAX},
        {10, LLONG_MAX, INT_MIN}, {10, LLONG_MIN, INT_MAX},
    };
    for (auto [start, delta, expected] : subtractions) {
        db.Pearl = start;
        db.Pearl -= delta;
        EXPECT_EQ(db.Pearl, expected) << start << " - " << delta;
    }
}

TEST_F(DatabaseTest, BusMaterialKeysAcceptAnyVehicleKindAndIndex) {
    Database& db = Database::Instance();
    EXPECT_FALSE(db.IsBusMaterialInInventory(3, true, 2));
    db.BuyBusMaterial(3, true, 2);
    // The key joins vehicle, kind and index, with the flag written as 1 or 0: (3, true, 2) becomes
    // "BusMaterial3-1-2". The same index of the other kind is a separate key.
    EXPECT_EQ(PlayerPrefs::GetInt("BusMaterial3-1-2"), 1);
    EXPECT_TRUE(db.IsBusMaterialInInventory(3, true, 2));
    EXPECT_FALSE(db.IsBusMaterialInInventory(3, false, 2));
    // Neither vehicle 42 nor index -1 is in a catalogue. The key is formed from the numbers as
    // they are, without a range check.
    db.BuyBusMaterial(42, false, -1);
    EXPECT_TRUE(db.IsBusMaterialInInventory(42, false, -1));
}

TEST_F(DatabaseTest, ResetRestoresDefaultsButKeepsWhatItDoesNotOwn) {
    Database& db = Database::Instance();
    db.fg_facebook = true;
    db.fg_twitter = true;
    db.fg_youtube = true;
    db.fg_vote = true;
    db.fg_anotherGame = true;
    db.Gold = 99;
    // This is the third owned vehicle, stored under "Busses_2". The reset lowers the count to two,
    // which hides the entry without deleting its key.
    db.addBus("dodge");
    db.BuyBusMaterial(2, true, 1);
    db.DailyRewardGiven = 5;
    PlayerPrefs::SetInt("removeads", 1);

    db.Reset();

    EXPECT_FALSE(db.fg_facebook || db.fg_twitter || db.fg_youtube || db.fg_vote || db.fg_anotherGame);
    EXPECT_EQ(db.Gold, 2000);
    EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru"}));
    EXPECT_EQ(PlayerPrefs::GetString("Busses_2"), "dodge") << "the stale tail stays behind, unread";
    // Bought paints, the last reward day and the removed ads survive a reset, so a change to Reset
    // must not clear the preferences as a whole.
    EXPECT_TRUE(db.IsBusMaterialInInventory(2, true, 1));
    EXPECT_EQ(db.DailyRewardGiven, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("removeads"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DatabaseCreated"), 1);
}

TEST_F(DatabaseTest, QualityLevelSwitchesTheLensDirtOfTheCameraAndTheEngineLevel) {
    Database& db = Database::Instance();
    auto* dirt = world.Make<classic::LensDirtEffect>("Camera");
    // Level 5 switches the effect on, while 3 and 0 switch it off. The second 5 shows that it also
    // comes back after being off.
    for (auto [level, enabled] : {std::pair{5, true}, {3, false}, {5, true}, {0, false}}) {
        db.QualityLevel = level;
        EXPECT_EQ(dirt->enabled(), enabled) << level;
        EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), level);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    }
    world.Create("Camera2");
    dirt->gameObject()->SetActive(false);  // no findable camera: only the key and the engine level change
    db.QualityLevel = 5;
    EXPECT_FALSE(dirt->enabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
}

// The classic garage's carry-over of the store when the app's version changed.
class MigrationTest : public DatabaseTest {
protected:
    // Leaves a store that was written by version "1.0" and differs from the defaults in balances,
    // lists, choices and flags, so each test can see what a migration keeps and what it resets.
    void SetUp() override {
        engine::Application::version = "1.0";
        Database& db = Database::Instance();
        db.Gold = 5000;
        db.Pearl = 3;
        db.addBus("dodge");
        db.addLevel("1");
        db.addLevel("2");
        db.CurrentBus = 7;
        db.fg_vote = true;
        db.Sensor = false;
        db.BuyBusMaterial(7, false, 2);
        db.DailyRewardGiven = 77;
        // Only the running app's version moves on. The store still holds "1.0" until Migrate
        // writes the new one.
        engine::Application::version = "1.1";
    }

    static void ExpectCarried(Database& db, int gold, int pearls) {
        EXPECT_EQ(db.Gold, gold);
        EXPECT_EQ(db.Pearl, pearls);
        EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru", "dodge"}));
        EXPECT_EQ(db.Levels.get(), (Strings{"FunMap1", "1", "2"}));
        EXPECT_EQ(db.Version.get(), "1.1");
    }
};

TEST_F(MigrationTest, KeepsBalancesListsAndBoughtPaintsAndResetsTheRest) {
    Database& db = Database::Instance();
    db.Migrate();
    // The old balances are added to the new defaults: 5000 + 2000 = 7000 gold and 3 + 10 = 13
    // pearls.
    ExpectCarried(db, 7000, 13);
    EXPECT_EQ(db.CurrentBus, 0);
    EXPECT_FALSE(db.fg_vote);
    EXPECT_TRUE(db.Sensor);
    EXPECT_TRUE(db.first);
    EXPECT_TRUE(db.IsBusMaterialInInventory(7, false, 2));
    EXPECT_EQ(db.DailyRewardGiven, 77);
}

TEST_F(MigrationTest, WritesTheVersionLast) {
    std::vector<std::string> keys;
    PlayerPrefs::SetWriteObserver([&](const std::string& key, const std::string&) { keys.push_back(key); });
    Database::Instance().Migrate();
    ASSERT_FALSE(keys.empty());
    // The stored version marks a finished migration. Written any earlier, it would keep an
    // interrupted run from being repeated, and the data still to be carried over would be lost.
    EXPECT_EQ(keys.back(), "Version");
    // A single write also rules out an early one from the step that restores the defaults.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Version"), 1);
}

TEST_F(MigrationTest, AMigrationCutShortAtAnyWriteLosesNothingWhenItRunsAgain) {
    const std::vector<engine::PlayerPrefs::Entry> before = PlayerPrefs::List();
    std::size_t total = 0;
    PlayerPrefs::SetWriteObserver([&](const std::string&, const std::string&) { ++total; });
    // A complete run first, just to count the writes. Each of them then becomes a place to cut the
    // migration short.
    Database::Instance().Migrate();
    // Keeps the loop below from passing because there was hardly anything to interrupt.
    ASSERT_GT(total, 10u);

    for (std::size_t cut = 1; cut <= total; ++cut) {
        // In the first round the counting observer is still registered. It goes before the
        // snapshot is loaded, so that total, the loop's bound, stays as measured.
        PlayerPrefs::SetWriteObserver(nullptr);
        PlayerPrefs::OpenInMemory(before);
        std::size_t writes = 0;
        PlayerPrefs::SetWriteObserver([&](const std::string&, const std::string&) {
            if (++writes == cut) throw std::runtime_error("power lost");
        });
        Database& db = Database::Instance();
        // Every round starts from the same snapshot, so the write numbered cut is always reached
        // and its exception must come out of Migrate.
        EXPECT_THROW(db.Migrate(), std::runtime_error);
        PlayerPrefs::SetWriteObserver(nullptr);

        // The next garage start sees the old version unless the last write went through, and runs it again.
        if (db.Version.get() != "1.1") db.Migrate();
        SCOPED_TRACE("cut after write " + std::to_string(cut));
        EXPECT_EQ(db.Busses.get(), (Strings{"golf", "subaru", "dodge"}));
        EXPECT_EQ(db.Levels.get(), (Strings{"FunMap1", "1", "2"}));
        EXPECT_EQ(db.Version.get(), "1.1");
        // A repeat may pay the update's default bonus a second time, never less than once.
        EXPECT_TRUE(db.Gold == 7000 || db.Gold == 9000) << db.Gold;
        EXPECT_TRUE(db.Pearl == 13 || db.Pearl == 23) << db.Pearl;
        EXPECT_TRUE(db.IsBusMaterialInInventory(7, false, 2));
    }
}

TEST_F(MigrationTest, BalancesNearTheLimitClampInsteadOfWrapping) {
    Database& db = Database::Instance();
    db.Gold = INT_MAX - 1;
    db.Migrate();
    // INT_MAX - 1 plus the default 2000 would wrap to a negative balance.
    EXPECT_EQ(db.Gold, INT_MAX);
}

}  // namespace
