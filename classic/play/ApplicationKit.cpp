/*
 * Gives scene controls named entry points for quitting, opening addresses, changing scenes and
 * continuing a run. The methods keep no state and hand the work to the engine or to the active
 * StartPointScript.
 */
#include "classic/play/ApplicationKit.h"

#include "classic/play/StartPointScript.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace classic {

void ApplicationKit::Methods(engine::MethodTable<ApplicationKit>& m) {
    m.Add("ExitApplication", &ApplicationKit::ExitApplication);
    m.Add("OpenURL", &ApplicationKit::OpenURL);
    m.Add("LoadScene", &ApplicationKit::LoadScene);
    m.Add("ResumeVideo", &ApplicationKit::ResumeVideo);
    m.Add("ShowGiven", &ApplicationKit::ShowGiven);
}

void ApplicationKit::ExitApplication() {
    engine::Application::Quit();
}

void ApplicationKit::OpenURL(std::string url) {
    engine::Application::OpenURL(url);
}

void ApplicationKit::LoadScene(std::string scene) {
    // A negative index means the name is not in the build; the request is then logged and dropped.
    if (engine::SceneManager::BuildIndexOf(scene) < 0) {
        engine::Debug::LogError("ApplicationKit: no scene '" + scene + "' in the build.");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}

void ApplicationKit::ResumeVideo(std::string /*reward*/) {}

// With no active run this only logs a warning.
void ApplicationKit::ShowGiven() {
    if (StartPointScript* run = StartPointScript::activeScript.get())
        run->ResetGame();
    else
        engine::Debug::LogWarning("ShowGiven: no run to continue.");
}

}  // namespace classic
