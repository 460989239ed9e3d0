#pragma once

#include <string>
#include <vector>

#include "classic/data/StoredBool.h"
#include "classic/data/StoredInt.h"
#include "classic/data/StoredList.h"
#include "classic/data/StoredString.h"

namespace classic {

/// The persistent store of the classic generation: typed properties, one preference key each.
///
/// Nothing is cached: each property reads its key on every get and writes it on every set, so code that
/// touches the same keys raw always agrees with it. The single instance is made at the first touch; a fresh
/// store ("DatabaseCreated" absent) gets every default then.
class Database {
public:
    /// The single store, made (and on a fresh install filled with its defaults) on the first call.
    static Database& Instance();
    /// False until the first Instance() call has finished: a lookup made during that creation sees no store.
    static bool HasInstance();
    /// True while the first Instance() call is writing the defaults.
    static bool IsBeingCreated();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    StoredInt Gold{"Gold"};            ///< gold balance
    StoredInt Pearl{"Pearl"};          ///< pearl balance, the second currency
    StoredInt GoldRate{"GoldRate"};    ///< multiplier of gold paid by stops, offers and the quiz
    StoredInt PearlRate{"PearlRate"};  ///< multiplier of pearls paid by offers and the quiz
    StoredInt LifeRate{"LifeRate"};    ///< multiplier of a level's lives
    StoredInt CurrentBus;              ///< index into GameConfigs::Busses; out of range reads 0
    /// The selected material is a texture (false: a colour).
    StoredBool CurrentBusMaterialIsTexture{"CurrentBusMaterialIsTexture"};
    StoredInt CurrentBusMaterialIndex{"CurrentBusMaterialIndex"};  ///< selected colour or texture
    StoredList Busses{"Busses"};                  ///< owned vehicles, in the order they were gained
    StoredList Levels{"Levels"};                  ///< unlocked levels, in the order they were unlocked
    StoredList FreeMaps{"FreeMaps"};              ///< bought free maps
    StoredBool fg_facebook{"fg_facebook"};        ///< the like gift was taken
    StoredBool fg_twitter{"fg_twitter"};          ///< the second social gift was taken
    StoredBool fg_youtube{"fg_youtube"};          ///< a third social gift flag
    StoredBool fg_vote{"fg_vote"};                ///< the vote gift was taken
    StoredBool fg_anotherGame{"fg_anotherGame"};  ///< the other-game gift was taken
    StoredBool ADSEnabled{"ADSEnabled"};          ///< ads switch of the classic generation
    StoredInt QualityLevel;                       ///< engine quality level; setting it also updates the scene
    StoredBool Mute{"Mute"};                      ///< when false the classic menu toggles the sound once
    StoredInt Lang{"Lang"};  ///< language column of the localisation table (0: as authored)
    StoredInt ControllerType{"ControllerType"};      ///< controller type of the classic generation
    StoredString Version{"Version"};                 ///< app version at the last reset
    StoredBool Sensor{"Sensor"};                     ///< parking-distance beeper on
    StoredBool first{"first"};                       ///< the classic menu has not been started yet
    StoredInt DailyRewardDay{"DailyRewardDay"};      ///< first day number of the current reward streak
    StoredInt DailyRewardGiven{"DailyRewardGiven"};  ///< day number of the last reward (absent: 0)

    /// Writes every default again; "DatabaseCreated", "DailyRewardGiven", "removeads" and bought
    /// materials other than colour 0 stay as they are.
    void Reset();
    /// Carries the store over an app update: the defaults, with the balances added to the default ones and
    /// the owned vehicles and unlocked levels kept, and the current version written last, so a migration cut
    /// short repeats on the next start instead of losing what it was carrying.
    void Migrate();
    /// Asks the preference store to write its pending values out now.
    void Save();

    /// True when the vehicle is owned.
    bool CheckBus(const std::string& name) const;
    /// Adds a vehicle not yet owned (last) and returns true; false and no change when already owned.
    bool addBus(const std::string& name);
    /// True when the level is unlocked.
    bool CheckLevel(const std::string& name) const;
    /// Unlocks a level not yet unlocked (last) and returns true; false and no change otherwise.
    bool addLevel(const std::string& name);
    /// True when the free map was bought.
    bool CheckHadFreeMap(const std::string& name) const;
    /// True when the name is a free map of the catalogue whose opening level is unlocked.
    bool CheckFreeMap(const std::string& name) const;
    /// Buys an open free map with gold; false, and nothing paid, when it is not open or gold is short.
    bool addFreeMap(const std::string& name);
    /// Marks that colour (texture false) or texture of that vehicle as owned.
    void BuyBusMaterial(int busID, bool texture, int index);
    /// True when that colour or texture of that vehicle is owned.
    bool IsBusMaterialInInventory(int busID, bool texture, int index) const;

    /// The key that marks a material as owned: "BusMaterial3-1-2" for vehicle 3, texture, index 2.
    static std::string BusMaterialKey(int busID, bool texture, int index);
    /// Today's day number: local 100 ns ticks since year 1 divided by the ticks of a day.
    static int Today();

private:
    Database();

    /// What a migration carries into the defaults in place of the plain default values.
    struct Carry {
        int gold;
        int pearl;
        std::vector<std::string> busses;
        std::vector<std::string> levels;
    };
    /// The defaults step; with a carry, its values replace the default balances and lists and the version
    /// is left for the caller to write.
    void Defaults(const Carry* carry);
    /// The quality level's write: the lens-dirt effect, the key, the engine level, the scene's materials.
    static void WriteQualityLevel(const std::string& key, int value);
};

}  // namespace classic
