#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A sound player on an object. Headless nothing is heard: what plays, since when and how loud is state.
///
/// Playback is timed by the clip's length: the position advances every frame by the unscaled frame time
/// times the pitch (audio ignores the time scale), a looping source goes round for ever, a source that
/// reaches the end of its clip stops. Disabling the source or hiding its object stops it.
class AudioSource : public Behaviour {
public:
    /// One sound started by Play or PlayOneShot, as the log of sounds keeps it.
    struct PlayRecord {
        std::string source;  ///< the name of the source's object
        std::string clip;    ///< the clip's name
        bool oneShot = false;
        float volume = 0.0f;  ///< the effective volume when it started (source, scale, mute and master)
        float pitch = 1.0f;
        float time = 0.0f;  ///< game time when it started
    };

    ~AudioSource() override;

    /// The clip that Play plays.
    std::shared_ptr<AudioClip> clip;
    /// Loudness of this source, 0..1 (clamped where it is used).
    float volume = 1.0f;
    /// Playback speed: 2 plays a clip in half its length; the sign is ignored, 0 holds the position.
    float pitch = 1.0f;
    bool loop = false;
    /// Starts the clip whenever the source becomes enabled on an active object.
    bool playOnAwake = true;
    /// Silences the source without stopping it.
    bool mute = false;
    /// 0 for a flat (2D) sound, 1 for a fully positional one.
    float spatialBlend = 0.0f;
    float panStereo = 0.0f;
    int priority = 128;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    /// Keeps playing while the listener is paused.
    bool ignoreListenerPause = false;

    /// Plays the clip from the start (or from the position set while stopped); a playing clip restarts.
    /// A disabled source or an inactive object plays nothing and warns; no clip plays nothing.
    void Play();
    /// Plays the clip after `delay` seconds; the source counts as playing while it waits.
    void PlayDelayed(float delay);
    /// Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    /// Holds the clip and the one-shots where they are; isPlaying reads false until UnPause.
    void Pause();
    /// Goes on from where Pause held it; does nothing when not paused.
    void UnPause();
    /// Plays a clip once on top of whatever plays, at `volumeScale` of the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Plays a clip once at a point on a temporary object that removes itself when the clip is over.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot, const Vector3& position,
                                float volume = 1.0f);

    /// True while the clip or a one-shot plays (also while a delayed start waits); false while paused.
    bool isPlaying() const;
    /// True between Pause and UnPause of a playing source.
    bool isPaused() const { return paused_; }
    /// Seconds into the clip that plays (the start position while stopped).
    float time() const { return playing_ ? position_ : startPosition_; }
    /// Moves the position, clamped to the clip; while stopped it is where the next Play starts.
    void SetTime(float seconds);
    /// The volume as heard: the source's volume, 0 when muted, times the master volume.
    float EffectiveVolume() const;

    /// Number of one-shots this source has played.
    int oneShotCount() const { return oneShotCount_; }
    /// The names of the most recent one-shots of this source (up to 64), oldest first.
    const std::vector<std::string>& recentOneShots() const { return recentOneShots_; }
    /// Every sound started since the last reset, oldest first (the oldest are dropped past 4096).
    static const std::vector<PlayRecord>& History();
    static void ClearHistory();

    /// Engine use: advances the playback by one frame.
    void Advance();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float position = 0.0f;
    };

    void StartMain(float delay);
    void Record(const AudioClip& played, bool oneShot, float volumeScale) const;
    bool CanPlay(const char* what) const;

    std::shared_ptr<AudioClip> playingClip_;  // the clip started, even if `clip` is changed while it plays
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.0f;
    float position_ = 0.0f;
    float startPosition_ = 0.0f;
    std::vector<Voice> oneShots_;
    int oneShotCount_ = 0;
    std::vector<std::string> recentOneShots_;
};

}  // namespace engine
