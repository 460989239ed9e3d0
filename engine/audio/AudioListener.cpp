/*
 * Holds the global master volume and pause flag, which return to their defaults on a statics
 * reset.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/Statics.h"

namespace engine {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

ENGINE_RESET_STATIC(AudioListener::volume, 1.0f);
ENGINE_RESET_STATIC(AudioListener::pause, false);

float AudioListener::EffectiveVolume() {
    // Tested first, as NaN fails both comparisons below and would be returned unchanged.
    if (std::isnan(volume)) return 0.0f;
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

}  // namespace engine
