#pragma once

/// Facts about the game that code in several places must agree on: the scene names that the build order
/// registers and that every load by name asks for, and how many cars and parking levels the game ships.
/// The scene tables in content/ check themselves against the counts when they compile.
namespace GameFacts {

// Scenes of the newer game, in build order. A load asks for its scene by this name, so a scene registered
// under another would never be found.
inline constexpr const char* kPrivacyScene = "Privacy";           ///< the privacy notice, build index 0
inline constexpr const char* kSplashScene = "Splash";             ///< the loading splash after it
inline constexpr const char* kMenuScene = "Menu";                 ///< the main menu
inline constexpr const char* kParkingScene = "Gameplay_Factory";  ///< the simple-parking levels
inline constexpr const char* kFreeModeScene = "FreeMode";         ///< free roam
inline constexpr const char* kParkingJamScene = "ParkingJam";     ///< the parking-jam puzzle
// Scenes of the classic generation, after the newer ones; only the classic mode loads them.
inline constexpr const char* kClassicMenuScene = "0-MENU";           ///< the classic menu and level grid
inline constexpr const char* kClassicLoadingScene = "LoadingScene";  ///< the loading bar before a level
inline constexpr const char* kClassicLevelScene = "1-ASIL BOLUM";    ///< the all-levels scene

/// Cars in the garage: garage indices 0 to 5 ("selected_car"), owned flags "bought_car_1" to "bought_car_6".
/// Every car table of the scenes holds this many, in garage order.
inline constexpr int kGarageCars = 6;
/// Simple-parking levels, numbered from 1; the factory scene builds one per row of its layout table and the
/// menu's level list has a button for each.
inline constexpr int kParkingLevels = 29;

}  // namespace GameFacts
