/*
 * Reads the saved sound preferences and applies them to a music source or to the global listener
 * volume.
 */
#include "common/SoundSettings.h"

#include "common/Keys.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/TextFormat.h"

void SoundSettings::ApplyMusic(engine::AudioSource* music) {
    if (!music) return;
    const int setting = engine::PlayerPrefs::GetInt(Keys::music, 0);
    // An absent key reads 0, so music plays on a first run.
    if (setting == 0)
        music->Play();
    else if (setting == 1)
        music->Stop();
}

float SoundSettings::SavedVolume() {
    return engine::PlayerPrefs::GetFloat(Keys::audioVolume, 1.0f);
}

engine::Routine SoundSettings::ForceUpdateVolume(float volume) {
    // The volume was fixed when the routine was called; waiting here lets this write land after
    // those made earlier in the frame.
    co_await engine::WaitForEndOfFrame{};
    engine::AudioListener::volume = volume;
    engine::Debug::Log("Forced volume update: " + engine::ToText(volume));
}
