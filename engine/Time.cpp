/*
 * Holds the engine's clocks as plain statics with their start values; nothing here advances them.
 */
#include "engine/Time.h"

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
double Time::realtimeSinceStartup = 0.0;
float Time::timeScale = 1.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
float Time::fixedTime = 0.0f;
int Time::frameCount = 0;
bool Time::inFixedTimeStep = false;

// Repeats the start values given to the definitions above, so a changed default has to be changed
// in both places.
void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    realtimeSinceStartup = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    fixedTime = 0.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
