#include "classic/data/Database.h"

#include <algorithm>
#include <stdexcept>

#include "classic/data/GameConfigs.h"
#include "classic/data/LODMaterial.h"
#include "classic/data/LensDirtEffect.h"
#include "classic/data/PlayerPrefsArray.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Clock.h"

namespace classic {

using engine::PlayerPrefs;

namespace {

constexpr int kDefaultGold = 2000;
constexpr int kDefaultPearl = 10;
constexpr int kDefaultQualityLevel = 2;
constexpr int kDefaultControllerType = 2;
const std::vector<std::string> kDefaultBusses = {"golf", "subaru"};
const std::vector<std::string> kDefaultLevels = {"FunMap1"};
const std::string kCreatedKey = "DatabaseCreated";

// Set only once the first creation has finished, so that code run by the defaults (the quality-dependent
// materials) can tell that the store is still being made.
Database* instance = nullptr;
bool creating = false;
ENGINE_RESET_STATIC(instance, nullptr);
ENGINE_RESET_STATIC(creating, false);

int ClampedSum(long long a, long long b) {
    return engine::Mathf::ClampToInt(a + b);
}

// The defaults first, then every kept element not among them, in its stored order. An empty identifier
// can only come from a damaged list (a missing element key) and names nothing, so it is dropped.
std::vector<std::string> Merged(const std::vector<std::string>& defaults,
                                const std::vector<std::string>& kept) {
    std::vector<std::string> merged = defaults;
    for (const std::string& name : kept)
        if (!name.empty() && std::find(merged.begin(), merged.end(), name) == merged.end())
            merged.push_back(name);
    return merged;
}

}  // namespace

Database::Database()
    : CurrentBus("CurrentBus", nullptr, static_cast<int>(GameConfigs::Busses.size())),
      QualityLevel("QualityLevel", &Database::WriteQualityLevel) {}

Database& Database::Instance() {
    static Database store;
    if (instance || creating) return store;
    creating = true;
    try {
        if (PlayerPrefs::GetInt(kCreatedKey, 0) == 0) {
            store.Defaults(nullptr);
            PlayerPrefs::SetInt(kCreatedKey, 1);
        }
    } catch (...) {
        creating = false;
        throw;
    }
    creating = false;
    instance = &store;
    return store;
}

bool Database::HasInstance() {
    return instance != nullptr;
}
bool Database::IsBeingCreated() {
    return creating;
}

int Database::Today() {
    return static_cast<int>(engine::Clock::DayNumber());
}

std::string Database::BusMaterialKey(int busID, bool texture, int index) {
    return "BusMaterial" + std::to_string(busID) + "-" + (texture ? "1" : "0") + "-" + std::to_string(index);
}

void Database::Defaults(const Carry* carry) {
    Gold = carry ? carry->gold : kDefaultGold;
    Pearl = carry ? carry->pearl : kDefaultPearl;
    GoldRate = 1;
    PearlRate = 1;
    LifeRate = 1;

    CurrentBus = 0;
    CurrentBusMaterialIsTexture = false;
    CurrentBusMaterialIndex = 0;

    Busses = carry ? carry->busses : kDefaultBusses;
    Levels = carry ? carry->levels : kDefaultLevels;
    FreeMaps = std::vector<std::string>{};

    fg_facebook = false;
    fg_twitter = false;
    fg_youtube = false;
    fg_vote = false;
    fg_anotherGame = false;

    ADSEnabled = true;
    QualityLevel = kDefaultQualityLevel;
    Mute = true;
    Lang = 0;
    ControllerType = kDefaultControllerType;

    if (!carry) Version = engine::Application::version;
    Sensor = true;
    first = true;

    DailyRewardDay = Today();

    for (int i = 0; i < static_cast<int>(GameConfigs::Busses.size()); ++i) BuyBusMaterial(i, false, 0);
}

void Database::Reset() {
    Defaults(nullptr);
}

void Database::Migrate() {
    // Everything carried is computed before the first write, and the version that marks the migration as
    // done is written after everything else: an interrupted migration leaves the old version, and the next
    // start runs it again from what is stored.
    const Carry carry{ClampedSum(Gold, kDefaultGold), ClampedSum(Pearl, kDefaultPearl),
                      Merged(kDefaultBusses, Busses), Merged(kDefaultLevels, Levels)};
    Defaults(&carry);
    Version = engine::Application::version;
}

void Database::Save() {
    PlayerPrefs::Save();
}

bool Database::CheckBus(const std::string& name) const {
    return Busses.Contains(name);
}
bool Database::addBus(const std::string& name) {
    return Busses.Append(name);
}
bool Database::CheckLevel(const std::string& name) const {
    return Levels.Contains(name);
}
bool Database::addLevel(const std::string& name) {
    return Levels.Append(name);
}
bool Database::CheckHadFreeMap(const std::string& name) const {
    return FreeMaps.Contains(name);
}

bool Database::CheckFreeMap(const std::string& name) const {
    const int id = GameConfigs::GetFreeMapID(name);
    if (id < 0 || id >= static_cast<int>(GameConfigs::FreeMapOpenLevel.size())) return false;
    return CheckLevel(GameConfigs::FreeMapOpenLevel[static_cast<std::size_t>(id)]);
}

bool Database::addFreeMap(const std::string& name) {
    if (!CheckFreeMap(name)) return false;
    const int id = GameConfigs::GetFreeMapID(name);
    if (id >= static_cast<int>(GameConfigs::FreeMapPrices.size())) return false;
    const int price = GameConfigs::FreeMapPrices[static_cast<std::size_t>(id)];
    if (Gold < price) return false;
    Gold -= price;
    // Whether it was bought before is not asked here: the level menu offers only maps not yet bought.
    std::vector<std::string> maps = FreeMaps;
    maps.push_back(name);
    FreeMaps = maps;
    return true;
}

void Database::BuyBusMaterial(int busID, bool texture, int index) {
    PlayerPrefs::SetInt(BusMaterialKey(busID, texture, index), 1);
}

bool Database::IsBusMaterialInInventory(int busID, bool texture, int index) const {
    return PlayerPrefs::GetInt(BusMaterialKey(busID, texture, index), 0) != 0;
}

void Database::WriteQualityLevel(const std::string& key, int value) {
    if (engine::GameObject* camera = engine::GameObject::Find("Camera"))
        if (auto* dirt = camera->GetComponent<LensDirtEffect>()) dirt->SetEnabled(value == 5);
    PlayerPrefs::SetInt(key, value);
    engine::QualitySettings::SetQualityLevel(value, true);
    for (LODMaterial* material : engine::FindObjectsOfType<LODMaterial>()) material->Check();
}

}  // namespace classic
