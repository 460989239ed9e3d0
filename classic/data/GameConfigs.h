#pragma once

#include <string>
#include <vector>

namespace classic {

/// The fixed catalogue of the classic generation, and two flags its menus share in memory.
///
/// The tables are built once and never change; each vehicle identifier is also the resource name of the
/// vehicle's model template. Only the first Busses.size() elements of the two price lists are read.
class GameConfigs {
public:
    static const std::vector<std::string> Busses;  ///< vehicle identifiers, catalogue order
    static const std::vector<int> BusPrices;       ///< gold price of vehicle i; base of its paint prices
    static const std::vector<int> BusPearlPrices;  ///< pearl price of vehicle i; 0 = sold for gold
    static const std::vector<int> LevelReward;     ///< gold for winning Levels[i]; none for the fun maps
    static const std::vector<std::string> Levels;  ///< "1" to "70", then "FunMap1" to "FunMap20"
    static const std::vector<std::string>
        DontOpenWithNext;                            ///< levels a win of the level before does not unlock
    static const std::vector<std::string> Scenes;    ///< level scene names for the by-index opener (none)
    static const std::vector<std::string> FreeMaps;  ///< free-map identifiers (none)
    static const std::vector<std::string> FreeMapScenes;  ///< free-map scene names (none)
    static const std::vector<std::string>
        FreeMapOpenLevel;                         ///< level whose unlocking opens each free map (none)
    static const std::string MainMenuScene;       ///< the classic menu scene
    static const std::vector<int> FreeMapPrices;  ///< gold price of each free map (none)
    static const float colorPriceRate;            ///< paint price = vehicle gold price x this
    static const float texturePriceRate;          ///< texture price = vehicle gold price x this

    static bool levelscreen;  ///< the main panel reopens the mode panel once; cleared by the level loader
    static int SetMode;       ///< difficulty band of the level grid: 1, 2 or 3 (0 before any choice)

    /// Position of the first vehicle with exactly that identifier, or -1.
    static int GetBusID(const std::string& name);
    /// Position of the first level with exactly that identifier, or -1.
    static int GetLevelID(const std::string& name);
    /// Position of the first free map with exactly that identifier, or -1.
    static int GetFreeMapID(const std::string& name);
};

}  // namespace classic
