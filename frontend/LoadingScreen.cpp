/*
 * Start sets up a repeating call that shows the first hint without delay; an empty list or a
 * missing text field leaves the screen unchanged.
 */
#include "frontend/LoadingScreen.h"

#include "engine/Random.h"
#include "engine/ui/Text.h"

namespace frontend {

void LoadingScreen::Methods(engine::MethodTable<LoadingScreen>& m) {
    // The name must match the text given to InvokeRepeating in Start, spelling included.
    m.Add("SetInstruciton", &LoadingScreen::SetInstruciton);
}

void LoadingScreen::Start() {
    if (isInstructionsOn) InvokeRepeating("SetInstruciton", 0.0f, kPeriod);
}

void LoadingScreen::SetInstruciton() {
    if (!InstructiosText || LoadingInstrucitons.empty()) return;
    const int count = static_cast<int>(LoadingInstrucitons.size());
    InstructiosText->text = LoadingInstrucitons[engine::Random::Range(0, count)];
}

}  // namespace frontend
