#pragma once

#include "engine/Routine.h"

namespace engine {
class AudioSource;
}

/// The saved sound settings that a scene applies as it starts: the music switch "music" and the master volume
/// "audioVolume".
class SoundSettings {
public:
    /// Plays the scene's music when "music" is 0 and stops it when it is 1; any other value, or no music
    /// source, leaves it as it is.
    static void ApplyMusic(engine::AudioSource* music);
    /// The saved master volume, "audioVolume" (1 when absent).
    static float SavedVolume();
    /// At the end of the frame it is started in, sets the master volume to `volume` and says so in the debug
    /// log ("Forced volume update: " and the value): whatever the scene's objects set while starting, the
    /// saved volume is what the frame ends on.
    static engine::Routine ForceUpdateVolume(float volume);
};
