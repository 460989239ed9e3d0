/*
 * Finds the scene's wheel settings, draws the turns and seconds that all spins share, and formats
 * numbers for display.
 */
#include "wheel/FortuneWheelConfig.h"

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextFormat.h"

namespace Kavrel {

engine::Ref<FortuneWheelConfig> FortuneWheelConfig::instance_;
ENGINE_RESET_STATIC(FortuneWheelConfig::instance_, nullptr);

void FortuneWheelConfig::Methods(engine::MethodTable<FortuneWheelConfig>&) {}

FortuneWheelConfig* FortuneWheelConfig::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<FortuneWheelConfig>();
    return instance_.get();
}

// In a culture that groups with commas, 12345 becomes "12,345".
std::string FortuneWheelConfig::GetValueFormated(int value) {
    return engine::Format("{0:n0}", value);
}

void FortuneWheelConfig::Start() {
    // Start and the first spin may come in either order; whichever is first makes the draw.
    DrawSpin();
}

void FortuneWheelConfig::DrawSpin() {
    // Drawn once: every spin of this wheel's lifetime turns as often and as long.
    if (drawn_) return;
    drawn_ = true;
    // The upper bounds are excluded, so this gives 3 or 4 turns and 8, 9 or 10 seconds.
    speedMultiplier = engine::Random::Range(3, 5);
    duration = engine::Random::Range(8, 11);
}

}  // namespace Kavrel
