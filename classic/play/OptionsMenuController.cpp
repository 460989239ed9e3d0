/*
 * Handlers for the options buttons, registered by name in the method table. The sub-panels work as
 * two independent pairs, graphics with languages and general with driving: opening one hides its
 * partner and leaves the other pair as it was. Pausing and resuming write the engine-wide time
 * scale, while the sound toggle is handed to the menu controller.
 */
#include "classic/play/OptionsMenuController.h"

#include "classic/data/Database.h"
#include "classic/play/MenuController.h"
#include "classic/play/SceneHelpers.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace classic {

void OptionsMenuController::Methods(engine::MethodTable<OptionsMenuController>& m) {
    m.Add("OpenGraphics", &OptionsMenuController::OpenGraphics);
    m.Add("OpenLanguages", &OptionsMenuController::OpenLanguages);
    m.Add("OpenGeneral", &OptionsMenuController::OpenGeneral);
    m.Add("OpenDriving", &OptionsMenuController::OpenDriving);
    m.Add("SetQuality", &OptionsMenuController::SetQuality);
    m.Add("Pause", &OptionsMenuController::Pause);
    m.Add("Resume", &OptionsMenuController::Resume);
    m.Add("ToogleMute", &OptionsMenuController::ToogleMute);
}

void OptionsMenuController::OpenGraphics() {
    SetShown(graphics, true);
    SetShown(languages, false);
}
void OptionsMenuController::OpenLanguages() {
    SetShown(graphics, false);
    SetShown(languages, true);
}
void OptionsMenuController::OpenGeneral() {
    SetShown(driving, false);
    SetShown(general, true);
}
void OptionsMenuController::OpenDriving() {
    SetShown(driving, true);
    SetShown(general, false);
}
void OptionsMenuController::SetQuality(int index) {
    Database::Instance().QualityLevel = index;
}
void OptionsMenuController::Pause() {
    engine::Time::timeScale = 0.0f;
}
void OptionsMenuController::Resume() {
    // Sets exactly 1, whatever scale was in force before Pause.
    engine::Time::timeScale = 1.0f;
}
void OptionsMenuController::ToogleMute() {
    MenuController::ToggleSound(ses);
}

}  // namespace classic
