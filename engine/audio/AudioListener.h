#pragma once

#include "engine/Behaviour.h"

namespace engine {

/// The ears of the scene, usually on the main camera; the master volume and pause are global.
class AudioListener : public Behaviour {
public:
    /// Master volume of every source, 0..1 (values outside are clamped where the volume is used); default 1.
    static float volume;
    /// While true no source advances, except those that ignore the listener's pause.
    static bool pause;

    /// The master volume as it applies: clamped to 0..1, 0 for a value that is not a number.
    static float EffectiveVolume();
};

}  // namespace engine
