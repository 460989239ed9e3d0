#pragma once

#include <string>

/// The preference keys of the newer game. Their text and case are stored data: never change them.
namespace Keys {

// Shared by several parts of the game.
inline constexpr const char* coins = "coins";                    ///< int, 0: the coin balance
inline constexpr const char* selected_car = "selected_car";      ///< int, 0: garage index of the car driven
inline constexpr const char* bought_car_ = "bought_car_";        ///< prefix of the owned-car flags
inline constexpr const char* selected_level = "selected_level";  ///< int, 0: parking level to play, from 1
inline constexpr const char* unlocked_levels =
    "unlocked_levels";                                       ///< int, 0: index of the highest open level
inline constexpr const char* SelectedMode = "SelectedMode";  ///< string, "": the mode chosen in the menu
inline constexpr const char* DIFFICULTYLevel = "DIFFICULTYLevel";  ///< int, 0: 0 low, 1 medium, 2 high
inline constexpr const char* FirstTime = "FirstTime";              ///< flag: the menu has started once
inline constexpr const char* music = "music";                      ///< int, 0: 0 music on, 1 off
inline constexpr const char* audioVolume = "audioVolume";          ///< float, 1.0: master volume
inline constexpr const char* Controller = "Controller";            ///< int, 1: 0 wheel, 1 arrows, 2 tilt
inline constexpr const char* RemoveAds = "RemoveAds";              ///< flag, 0: any other value removes ads
inline constexpr const char* IsAdsPurchased = "IsAdsPurchased";    ///< flag: remove-ads product bought
inline constexpr const char* IsAllInAppPurchased =
    "IsAllInAppPurchased";                             ///< flag: buy-everything product bought
inline constexpr const char* FirstOpen = "FirstOpen";  ///< int, 0: 99 once the privacy notice was accepted
inline constexpr const char* RateUs = "RateUs";        ///< flag: the player sent a rating
inline constexpr const char* FromGamePlay =
    "FromGamePlay";  ///< int, 0: 1 after going home from a level or the puzzle
inline constexpr const char* FromGamePlay_Free =
    "FromGamePlay_Free";  ///< int, 0: 1 after going home from free roam
inline constexpr const char* removeads =
    "removeads";  ///< int, 0: the classic remove-ads flag (not RemoveAds)

// Used inside one part each; listed so that nothing else takes the names.
inline constexpr const char* RewardedVideoForCar =
    "RewardedVideoForCar";                                     ///< prefix of the per-car video counts
inline constexpr const char* sfx = "sfx";                      ///< int, 0: 0 sound effects on, 1 off
inline constexpr const char* qualityLevel = "qualityLevel";    ///< int, 0: quality shown as selected
inline constexpr const char* first_session = "first_session";  ///< flag: the menu started once
inline constexpr const char* controls = "controls";  ///< string, "": "buttons" after the first start
inline constexpr const char* Day = "Day";            ///< prefix of the daily-reward day flags
inline constexpr const char* lastClaimedDay = "lastClaimedDay";  ///< int, 0: daily-reward day, 0 to 6
inline constexpr const char* clicked = "clicked";                ///< flag: the due day was advanced already
inline constexpr const char* LastClaimed = "LastClaimed";        ///< string, "": local time of the last claim
inline constexpr const char* uname = "uname";                    ///< string, "": the number-plate text
inline constexpr const char* FirstTutorial = "FirstTutorial";    ///< flag: level 1's hint was shown
inline constexpr const char* SecondTutorial = "SecondTutorial";  ///< flag: level 2's hint was shown
inline constexpr const char* ThirdTutorial = "ThirdTutorial";    ///< flag: level 3's hint was shown
inline constexpr const char* TotalFreeSpins = "TotalFreeSpins";  ///< int: the wheel's free spins
inline constexpr const char* TIMER_KEY = "TIMER_KEY";            ///< string: the wheel's hourly time stamp

/// "bought_car_" + n: car n (garage index + 1) is owned.
inline std::string BoughtCar(int n) {
    return bought_car_ + std::to_string(n);
}
/// "RewardedVideoForCar" + n + "count": videos watched toward car n.
inline std::string RewardedVideoForCarCount(int n) {
    return RewardedVideoForCar + std::to_string(n) + "count";
}
/// "Day" + i: reward day i (0 to 6) of the current cycle was claimed.
inline std::string DayKey(int i) {
    return Day + std::to_string(i);
}

}  // namespace Keys
