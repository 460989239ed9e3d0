/*
 * Start schedules ChangeScene by its string name, so the name added in Methods must match for the
 * load to happen.
 */
#include "classic/play/Splashscene.h"

#include "engine/SceneManager.h"

namespace classic {

void Splashscene::Methods(engine::MethodTable<Splashscene>& m) {
    m.Add("ChangeScene", &Splashscene::ChangeScene);
}

void Splashscene::Start() {
    Invoke("ChangeScene", 4.0f);
}

void Splashscene::ChangeScene() {
    engine::SceneManager::LoadScene(1);
}

}  // namespace classic
