/*
 * Turns the e5 event into a ResetGame call on the active run, or a warning when there is none.
 */
#include "classic/play/RewardedForSkipLevel.h"

#include "classic/play/RewardHooks.h"
#include "classic/play/StartPointScript.h"
#include "engine/Debug.h"

namespace classic {

void RewardedForSkipLevel::Methods(engine::MethodTable<RewardedForSkipLevel>& m) {
    m.Add("e5", &RewardedForSkipLevel::e5);
    // Leaves out e5, which is why that hook is added separately above.
    AddLoggingHooks(m);
}

void RewardedForSkipLevel::e5() {
    if (StartPointScript* run = StartPointScript::activeScript.get())
        run->ResetGame();
    else
        engine::Debug::LogWarning("e5: no run to continue.");
}

void RewardedForSkipLevel::LogHook(const std::string& name) {
    engine::Debug::Log(name);
}

}  // namespace classic
