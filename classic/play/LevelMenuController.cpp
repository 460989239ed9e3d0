/*
 * Draws the level and free-map buttons from the database and handles the purchase of a free map.
 * Button positions match table positions, so the order of the scene's lists matters. A free map
 * has two separate states, open and bought: FreeMapClick ignores one that is not open, starts one
 * that is bought and offers the rest for sale. The clicked index is kept for Buy, which refreshes
 * the badges and closes the buying screen after a successful purchase.
 */
#include "classic/play/LevelMenuController.h"

#include <string>
#include "classic/play/SceneHelpers.h"

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/play/LevelEngine.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace classic {

namespace {

// The catalogue entry behind a button, or null when the button list is longer than the catalogue.
const std::string* Entry(const std::vector<std::string>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// Visits direct children only, inactive or not, since it walks the transform; a null parent is
// skipped, so empty slots in the button lists do no harm.
template <class F>
void ForEachChild(engine::GameObject* parent, F&& visit) {
    if (!parent) return;
    engine::Transform* transform = parent->transform();
    for (int i = 0; i < transform->childCount(); ++i) visit(*transform->GetChild(i)->gameObject());
}

}  // namespace

void LevelMenuController::Methods(engine::MethodTable<LevelMenuController>& m) {
    m.Add("ShowMissions", &LevelMenuController::ShowMissions);
    m.Add("ShowMissions2", &LevelMenuController::ShowMissions2);
    m.Add("ShowMissions3", &LevelMenuController::ShowMissions3);
    m.Add("ShowFreemode", &LevelMenuController::ShowFreemode);
    m.Add("CheckLevels", &LevelMenuController::CheckLevels);
    m.Add("FreeMapClick", &LevelMenuController::FreeMapClick);
    m.Add("Buy", &LevelMenuController::Buy);
    m.Add("CloseFreeMapBuyingScreen", &LevelMenuController::CloseFreeMapBuyingScreen);
}

void LevelMenuController::ShowMissions() {
    // The badges are refreshed before the tab appears, so it does not open with old padlocks.
    CheckLevels();
    SetShown(missions, true);
    SetShown(missions2, false);
    SetShown(missions3, false);
    SetShown(freemode, false);
}

void LevelMenuController::ShowMissions2() {
    CheckLevels();
    SetShown(missions2, true);
    SetShown(missions, false);
    SetShown(missions3, false);
}

void LevelMenuController::ShowMissions3() {
    CheckLevels();
    SetShown(missions3, true);
    SetShown(missions, false);
    SetShown(missions2, false);
}

void LevelMenuController::ShowFreemode() {
    SetShown(missions, false);
    SetShown(missions2, false);
    SetShown(missions3, false);
    SetShown(freemode, true);
}

void LevelMenuController::CheckLevels() {
    Database& db = Database::Instance();
    for (int i = 0; i < static_cast<int>(levelButtons.size()); ++i) {
        const std::string* level = Entry(GameConfigs::Levels, i);
        // Positions only grow, so once one button has no entry the later ones have none either.
        if (!level) break;
        const bool locked = !db.CheckLevel(*level);
        ForEachChild(levelButtons[static_cast<std::size_t>(i)], [&](engine::GameObject& child) {
            // Children are told apart by object name; renaming one in the scene stops its updates.
            // Other children are left as they are.
            if (child.name == "Image") child.SetActive(locked);
        });
    }
    for (int j = 0; j < static_cast<int>(FreeMapButtons.size()); ++j) {
        const std::string* map = Entry(GameConfigs::FreeMaps, j);
        if (!map) break;
        const bool open = db.CheckFreeMap(*map);
        const bool bought = db.CheckHadFreeMap(*map);
        // Null when the price table is shorter than the map table. Such a map shows no price here,
        // and FreeMapClick does not offer it for sale.
        const int* price = j < static_cast<int>(GameConfigs::FreeMapPrices.size())
                               ? &GameConfigs::FreeMapPrices[static_cast<std::size_t>(j)]
                               : nullptr;
        // Not open and not bought: "open_level" and "kilit" show. Open but not bought: "fiyat"
        // with the price and "kilit" show. Bought: all three are hidden, whatever the open state.
        ForEachChild(FreeMapButtons[static_cast<std::size_t>(j)], [&](engine::GameObject& child) {
            if (child.name == "open_level") {
                child.SetActive(!open);
                if (bought) child.SetActive(false);
            } else if (child.name == "fiyat") {
                // Hidden first and shown again only if there is a price to ask, so a label from
                // before the purchase cannot remain.
                child.SetActive(false);
                if (open && !bought && price) {
                    child.SetActive(true);
                    if (auto* text = child.GetComponent<engine::Text>()) text->text = std::to_string(*price);
                }
            } else if (child.name == "kilit") {
                child.SetActive(!bought);
            }
        });
    }
}

void LevelMenuController::FreeMapClick(int i) {
    const std::string* map = Entry(GameConfigs::FreeMaps, i);
    if (!map) {
        engine::Debug::LogWarning("LevelMenuController: no free map " + std::to_string(i) +
                                  " in the catalogue");
        return;
    }
    // Stored before the checks below, because Buy takes no argument and reads the map from here.
    last_freemap_click_index = i;
    Database& db = Database::Instance();
    if (!db.CheckFreeMap(*map)) return;
    if (db.CheckHadFreeMap(*map)) {
        // The engine counts from 1, so button 0 asks for index 1.
        if (levelEngine) levelEngine->OpenFreeMap(i + 1);
        return;
    }
    // Only the upper bound needs testing, as Entry has already refused negative indexes.
    const int* price = i < static_cast<int>(GameConfigs::FreeMapPrices.size())
                           ? &GameConfigs::FreeMapPrices[static_cast<std::size_t>(i)]
                           : nullptr;
    if (!price) return;
    SetShown(FreeMapBuyingScreen, true);
    if (FreeMapPriceText) {
        if (auto* text = FreeMapPriceText->GetComponent<engine::Text>()) text->text = std::to_string(*price);
    }
}

void LevelMenuController::Buy() {
    const std::string* map = Entry(GameConfigs::FreeMaps, last_freemap_click_index);
    if (!map) return;
    // On a false result the method ends here, with the buying screen still open and the gold text
    // and badges unchanged.
    if (!Database::Instance().addFreeMap(*map)) return;
    if (marketing) marketing->UpdateGoldText();
    CheckLevels();
    CloseFreeMapBuyingScreen();
}

void LevelMenuController::CloseFreeMapBuyingScreen() {
    SetShown(FreeMapBuyingScreen, false);
}

}  // namespace classic
