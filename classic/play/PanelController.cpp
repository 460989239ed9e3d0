/*
 * Runs three menu panels of which a button leaves at most one open, a gold counter, and two gifts.
 * Panel buttons go through Toogle. Gift buttons open a page and schedule their payer by its
 * registered name, and a flag in the store keeps repeated presses from paying again.
 */
#include "classic/play/PanelController.h"

#include <array>
#include <cstddef>

#include "classic/data/Database.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace classic {

void PanelController::Methods(engine::MethodTable<PanelController>& m) {
    m.Add("Options", &PanelController::Options);
    m.Add("About", &PanelController::About);
    m.Add("FreeGold", &PanelController::FreeGold);
    m.Add("CloseAll", &PanelController::CloseAll);
    m.Add("UpdateGoldText", &PanelController::UpdateGoldText);
    m.Add("ShowVideoAds", &PanelController::ShowVideoAds);
    m.Add("LikeFacebook", &PanelController::LikeFacebook);
    m.Add("Vote", &PanelController::Vote);
    m.Add("GiveFacebookGold", &PanelController::GiveFacebookGold);
    m.Add("GiveVote", &PanelController::GiveVote);
}

void PanelController::Update() {
    if (waitforUpdateGoldText) UpdateGoldText();
}

void PanelController::Options() {
    Toogle(0);
}
void PanelController::About() {
    Toogle(1);
}
void PanelController::FreeGold() {
    Toogle(2);
}

void PanelController::CloseAll() {
    for (engine::GameObject* panel : {options, aboutus, freegold}) {
        if (panel) panel->SetActive(false);
    }
}

void PanelController::Toogle(int index) {
    const std::array<engine::GameObject*, 3> panels = {options, aboutus, freegold};
    if (index < 0 || index >= static_cast<int>(panels.size())) return;
    engine::GameObject* panel = panels[static_cast<std::size_t>(index)];
    // Read before CloseAll, which hides the panel: read afterwards it would be false, and a second
    // press would reopen the panel instead of closing it.
    const bool wasShown = panel && panel->activeSelf();
    CloseAll();
    if (panel && !wasShown) panel->SetActive(true);
}

void PanelController::UpdateGoldText() {
    engine::Text* text = GoldText ? GoldText->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const std::string gold = std::to_string(Database::Instance().Gold.get());
    // Equal text returns before the wait flag is cleared. With 500 shown and 500 owned the polling
    // goes on; once 600 is owned the text is written and the polling ends.
    if (text->text == gold) return;
    waitforUpdateGoldText = false;
    text->text = gold;
}

void PanelController::ShowVideoAds() {
    waitforUpdateGoldText = true;
}

void PanelController::LikeFacebook() {
    engine::Application::OpenURL(likeAddress);
    // The string must match the name added in Methods.
    Invoke("GiveFacebookGold", 10.0f);
}

void PanelController::Vote() {
    engine::Application::OpenURL(voteAddress);
    Invoke("GiveVote", 10.0f);
}

void PanelController::GiveFacebookGold() {
    Database& db = Database::Instance();
    // Two presses within 10 s schedule two calls; the first sets the flag and the second ends
    // here.
    if (db.fg_facebook) return;
    db.Gold += 1000;
    db.fg_facebook = true;
    UpdateGoldText();
}

void PanelController::GiveVote() {
    Database& db = Database::Instance();
    if (db.fg_vote) return;
    db.Gold += 1500;
    db.fg_vote = true;
    UpdateGoldText();
}

}  // namespace classic
