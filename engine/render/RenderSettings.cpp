/*
 * Defines the scene-wide look settings with their start values and a Reset that puts them back,
 * registered with Statics during static initialisation.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Statics.h"
#include "engine/render/Material.h"

namespace engine {

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
float RenderSettings::ambientIntensity = 1.0f;
std::shared_ptr<Material> RenderSettings::skybox;

namespace {
const bool kResetRegistered = Statics::Register([] { RenderSettings::Reset(); });
}

// Repeats the initial values above; change both together, or a reset will differ from a fresh
// start.
void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
    ambientIntensity = 1.0f;
    // Drops only this reference; the material lives on while others hold it.
    skybox.reset();
}

}  // namespace engine
