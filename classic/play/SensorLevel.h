#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace classic {

/// One beep level of the parking sensor: its sound and the distance ratio below which it applies.
struct SensorLevel {
    engine::Ref<engine::AudioSource> AS;  ///< the (looping) beep of this level
    float rate = 0.0f;                    ///< applies while the distance ratio is below this
};

}  // namespace classic
