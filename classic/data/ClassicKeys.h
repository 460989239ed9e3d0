#pragma once

#include "common/Keys.h"

namespace classic {

/// The preference keys the classic generation reads and writes directly, beside the typed properties of its
/// store (Database). Their text and case are stored data: never change them.
namespace ClassicKeys {

// The level selection, carried from the menu to the all-levels scene and back.
/// string, "": id of the level being loaded or played.
inline constexpr const char* LoadingLevel = "LoadingLevel";
/// float, 0: catalogue index of the level that a "next" asked for.
inline constexpr const char* ModeLevel = "ModeLevel";
/// int, 0: 10 while a next-level request waits for the menu, 11 once the menu took it.
inline constexpr const char* Nxt1 = "Nxt1";

// The shop's grants.
/// int, 0: 1 once ads were removed; the newer game's cross-promotion tiles read it too.
inline constexpr const char* removeads = ::Keys::removeads;
inline constexpr const char* UN_level = "UN_level";  ///< int: 1 once every level was unlocked
inline constexpr const char* UN_car = "UN_car";      ///< int: 1 once every vehicle was unlocked
inline constexpr const char* UN_ALL = "UN_ALL";      ///< int: 1 once everything was bought

}  // namespace ClassicKeys

}  // namespace classic
