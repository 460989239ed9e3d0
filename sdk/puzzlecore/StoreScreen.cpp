/*
 * Shows and hides the store's panel and hands a chosen id to SkinStore, which does the unlocking
 * and saving. Open and Close do nothing without a live panel.
 */
#include "sdk/puzzlecore/StoreScreen.h"

#include "sdk/puzzlecore/SkinStore.h"

namespace sdk {

void StoreScreen::Methods(engine::MethodTable<StoreScreen>& m) {
    m.Add("Open", &StoreScreen::Open);
    m.Add("Close", &StoreScreen::Close);
    m.Add("Select", &StoreScreen::Select);
}

void StoreScreen::Open() {
    if (engine::IsAlive(panel)) panel->SetActive(true);
}

void StoreScreen::Close() {
    if (engine::IsAlive(panel)) panel->SetActive(false);
}

void StoreScreen::Select(int id) {
    SkinStore::SelectProduct(id);
}

}  // namespace sdk
