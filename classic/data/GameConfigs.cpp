/*
 * Holds the catalogue as parallel tables joined by position: a lookup turns an identifier into an
 * index, and that index then reads the matching price or reward. The tables are constants filled
 * during static initialisation, while the two mutable statics are plain shared memory that starts
 * at false and 0. An unknown name gives -1, which must be tested before it is used as an index.
 */
#include "classic/data/GameConfigs.h"

#include <algorithm>

#include "common/GameFacts.h"
#include "engine/Statics.h"

namespace classic {

namespace {

std::vector<std::string> LevelIdentifiers() {
    std::vector<std::string> levels;
    for (int i = 1; i <= 70; ++i) levels.push_back(std::to_string(i));
    for (int i = 1; i <= 20; ++i) levels.push_back("FunMap" + std::to_string(i));
    return levels;
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Order matters, because position is the key into both price lists: "bmw" is index 3, so it has
// the gold price 29000 and the pearl price 30. Inserting a name in the middle shifts the prices of
// all vehicles after it.
const std::vector<std::string> GameConfigs::Busses = {
    "golf",        "subaru", "audi sedan",        "bmw",    "bmw_2", "camaro",
    "range rover", "dodge",  "camaro_modifiyeli", "mustang"};

const std::vector<int> GameConfigs::BusPrices = {20000,  20000,  25000,  29000,  34000,  39000,  75000,
                                                 75000,  88000,  160000, 190000, 220000, 280000, 370000,
                                                 300000, 420000, 430000, 500000, 500000, 440000};

const std::vector<int> GameConfigs::BusPearlPrices = {0,   0, 0,   30, 0, 250, 0, 240, 0,   0, 0,
                                                      460, 0, 520, 0,  0, 0,   0, 650, 650, 0};

const std::vector<int> GameConfigs::LevelReward = {
    1000,  1500,  2000,  2500,  3000,  3500,  4000,  4500,  5000,  5500,   // 1-10
    6000,  6500,  7000,  7500,  8000,  8500,  9000,  9200,  9400,  9600,   // 11-20
    10000, 11000, 11500, 12000, 12500, 13000, 13500, 14000, 14500, 15000,  // 21-30
    15500, 16000, 16200, 16400, 16500, 16800, 17000, 17200, 17400, 17500,  // 31-40
    18200, 18500, 18600, 18800, 19000, 19200, 19100, 19500, 19600, 20000,  // 41-50 (47 pays less than 46)
    20500, 20600, 20800, 20900, 21000, 22000, 23000, 24500, 24600, 25000,  // 51-60
    25500, 25600, 26500, 27000, 27500, 28000, 28500, 29000, 29500, 30000,  // 61-70
};

// Numbered levels come first so that their indices line up with LevelReward: "1" is 0 and "70" is
// 69. "FunMap1" is index 70, already past the last reward, so check the size before reading one.
const std::vector<std::string> GameConfigs::Levels = LevelIdentifiers();
const std::vector<std::string> GameConfigs::DontOpenWithNext = {"1", "FunMap1", "FunMap4"};
const std::vector<std::string> GameConfigs::Scenes = {};
const std::vector<std::string> GameConfigs::FreeMaps = {};
const std::vector<std::string> GameConfigs::FreeMapScenes = {};
const std::vector<std::string> GameConfigs::FreeMapOpenLevel = {};
const std::string GameConfigs::MainMenuScene = GameFacts::kClassicMenuScene;
const std::vector<int> GameConfigs::FreeMapPrices = {};
const float GameConfigs::colorPriceRate = 0.05f;
const float GameConfigs::texturePriceRate = 0.1f;

bool GameConfigs::levelscreen = false;
int GameConfigs::SetMode = 0;
ENGINE_RESET_STATIC(GameConfigs::levelscreen, false);
ENGINE_RESET_STATIC(GameConfigs::SetMode, 0);

int GameConfigs::GetBusID(const std::string& name) {
    return IndexOf(Busses, name);
}
int GameConfigs::GetLevelID(const std::string& name) {
    return IndexOf(Levels, name);
}
// With FreeMaps empty, every name gives -1.
int GameConfigs::GetFreeMapID(const std::string& name) {
    return IndexOf(FreeMaps, name);
}

}  // namespace classic
