/*
 * Registers the greeting under a name, so a click bound by text can reach it, and records the
 * press in PlayerPrefs.
 */
#include "tests/app/StartupGreeter.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace app_tests {

void StartupGreeter::Methods(engine::MethodTable<StartupGreeter>& m) {
    m.Add("Greet", &StartupGreeter::Greet);
}

void StartupGreeter::Greet() {
    engine::Debug::Log("Hello from the start-up scene");
    engine::PlayerPrefs::SetInt("greeted", 1);
}

}  // namespace app_tests
