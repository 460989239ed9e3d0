/*
 * Switches between three panels while the camera's animator plays the matching move. Each Open or
 * Return method first calls CloseAll, then sets one animator bool and asks ShowDelay to show the
 * panel later, so the move can play before the panel appears. The panel to show travels through
 * `_index`, not through the scheduled call. Start builds the panel list, opens the main panel and
 * then applies the stored settings.
 */
#include "classic/play/MenuController.h"

#include <string>

#include "classic/data/Database.h"
#include "classic/play/LevelMenuController.h"
#include "classic/play/Menu.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"

namespace classic {

void MenuController::Methods(engine::MethodTable<MenuController>& m) {
    m.Add("OpenMainMenu", &MenuController::OpenMainMenu);
    m.Add("ReturnMainMenu", &MenuController::ReturnMainMenu);
    m.Add("ReturnMainMenuDirectly", &MenuController::ReturnMainMenuDirectly);
    m.Add("OpenGarajMenu", &MenuController::OpenGarajMenu);
    m.Add("OpenLevelMenu", &MenuController::OpenLevelMenu);
    m.Add("CloseAll", &MenuController::CloseAll);
    // ShowDelay schedules Show by this string, so the two must change together.
    m.Add("Show", &MenuController::Show);
    m.Add("SetDefaults", &MenuController::SetDefaults);
    m.Add("ToogleMute", &MenuController::ToogleMute);
    m.Add("SetQuality", &MenuController::SetQuality);
    m.Add("Exit", &MenuController::Exit);
}

void MenuController::Start() {
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera"))
        menu = camera->GetComponent<Menu>();
    // Must come before OpenMainMenu, since CloseAll and Show work on this list. Its order fixes
    // the numbers given to ShowDelay: 0 main, 1 garage, 2 levels.
    Menus = {mainMenu, garajMenu, levelMenu};
    OpenMainMenu();
    SetDefaults();
}

void MenuController::OpenMainMenu() {
    CloseAll();
    if (menu) menu->SetIsMainMenuOpen(true);
    ShowDelay(0, menuOpenTime);
}

void MenuController::ReturnMainMenu() {
    CloseAll();
    if (menu) menu->SetIsMainMenuOpen(true);
    ShowDelay(0, menuReturnTime);
}

void MenuController::ReturnMainMenuDirectly() {
    CloseAll();
    if (menu) menu->SetIsMainMenuOpen(true);
    // A fixed short delay in place of `menuReturnTime`, still going through Show.
    ShowDelay(0, 0.01f);
}

void MenuController::OpenGarajMenu() {
    CloseAll();
    if (menu) menu->SetIsGarajOpen(true);
    ShowDelay(1, garajOpenTime);
}

void MenuController::OpenLevelMenu() {
    CloseAll();
    if (menu) menu->SetIsLevelMenuOpen(true);
    ShowDelay(2, levelOpenTime);
    if (levelMenu) {
        // Runs at once, while the panel is still hidden and waiting for Show.
        if (auto* levels = levelMenu->GetComponent<LevelMenuController>()) levels->CheckLevels();
    }
}

void MenuController::CloseAll() {
    for (engine::GameObject* panel : Menus) {
        if (panel) panel->SetActive(false);
    }
    // All three bools are cleared so that the caller's next set leaves a single one true.
    if (menu) {
        menu->SetIsLevelMenuOpen(false);
        menu->SetIsGarajOpen(false);
        menu->SetIsMainMenuOpen(false);
    }
}

void MenuController::ShowDelay(int index, float time) {
    // A later request overwrites this. If the main panel is requested while the garage is still
    // waiting, a Show left over from the garage request opens panel 0 as well.
    _index = index;
    Invoke("Show", time);
}

void MenuController::Show() {
    // An index out of range or a panel the scene left unset shows nothing.
    if (_index < 0 || _index >= static_cast<int>(Menus.size()) || !Menus[_index]) return;
    Menus[_index]->SetActive(true);
}

void MenuController::SetDefaults() {
    Database& db = Database::Instance();
    if (!db.Mute) ToogleMute();
    SetQuality(db.QualityLevel);
    if (!db.first) {
        if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
    } else {
        // Cleared in the store before the screen shows, so later starts take the branch above and
        // enable the canvas instead.
        db.first = false;
        if (firstScreen) firstScreen->SetActive(true);
    }
}

void MenuController::ToogleMute() {
    ToggleSound(ses);
}

void MenuController::ToggleSound(engine::GameObject* soundButton) {
    // Any volume other than 0 counts as sound. From 0.3 the first toggle gives 0 and the next
    // gives 1, so the 0.3 is not restored.
    const bool muting = engine::AudioListener::volume != 0.0f;
    if (soundButton) {
        engine::Transform* button = soundButton->transform();
        for (int i = 0; i < button->childCount(); ++i) {
            engine::GameObject* picture = button->GetChild(i)->gameObject();
            const bool soundOnPicture = picture->name == "open";
            // When muting, "open" goes off and every other child goes on; when unmuting, the
            // reverse.
            picture->SetActive(muting ? !soundOnPicture : soundOnPicture);
        }
    }
    engine::AudioListener::volume = muting ? 0.0f : 1.0f;
}

void MenuController::SetQuality(int index) {
    Database::Instance().QualityLevel = index;
    // Logs the level the engine reports after the assignment, not the index passed in.
    engine::Debug::Log(std::to_string(engine::QualitySettings::GetQualityLevel()));
}

void MenuController::Exit() {
    engine::Application::Quit();
}

}  // namespace classic
