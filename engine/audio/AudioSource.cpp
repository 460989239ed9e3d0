/*
 * Times sounds without playing them: a source has one main clip plus a list of overlapping
 * one-shots, and Advance moves them all once per frame by unscaled time and pitch. Play and
 * PlayDelayed meet in StartMain, while PlayOneShot adds a voice without touching the main clip.
 * Each start is also written to a history shared by all sources, which is cleared together with
 * the driver on a statics reset. Pausing holds the main clip and the one-shots alike, and
 * disabling the source drops both.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/FrameDriven.h"
#include "engine/audio/AudioListener.h"

namespace engine {

namespace {

constexpr std::size_t kHistoryLimit = 4096;
constexpr std::size_t kRecentOneShots = 64;

// Audio runs on the frame clock, not the game clock: the frame start sees every source played in the
// previous frame, so a clip started at time t has advanced exactly t' - t at any later frame t'.
FrameDriven<AudioSource>& Sources() {
    static auto* sources =
        new FrameDriven<AudioSource>(&Engine::frameStarted, &AudioSource::Advance, "audio");
    return *sources;
}

std::vector<AudioSource::PlayRecord>& HistoryList() {
    static std::vector<AudioSource::PlayRecord> history;
    return history;
}

float Clamp01(float value) {
    if (std::isnan(value)) return 0.0f;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// A pitch of -2 runs at 2, and a pitch that is not finite holds the position like 0 does.
float Rate(float pitch) {
    return std::isfinite(pitch) ? std::fabs(pitch) : 0.0f;
}

const bool kResetRegistered = Statics::Register([] {
    HistoryList().clear();
    Sources().Clear();
});

}  // namespace

AudioSource::~AudioSource() {
    Sources().Remove(this);
}

void AudioSource::OnComponentEnable() {
    Sources().Add(this);
    // With no clip set yet nothing starts, so code that assigns the clip later must call Play
    // itself.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnComponentDisable() {
    Stop();
    Sources().Remove(this);
}

void AudioSource::OnComponentDestroy() {
    Stop();
    Sources().Remove(this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source");
    return false;
}

void AudioSource::Play() {
    StartMain(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    StartMain(std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
}

// Restarts the main clip and leaves the one-shots alone; clearing paused_ lets held one-shots go
// on as well.
void AudioSource::StartMain(float delay) {
    if (!CanPlay("play")) return;
    if (!clip) return;
    playingClip_ = clip;
    paused_ = false;
    delay_ = delay;
    // A start position at or past the end falls back to 0. It is used up here, so the following
    // Play begins at 0 again unless SetTime is called.
    position_ = startPosition_ < playingClip_->length() ? startPosition_ : 0.0f;
    startPosition_ = 0.0f;
    // A clip with no length is over as soon as it starts (unless it is still waiting for its delay).
    playing_ = playingClip_->length() > 0.0f || delay_ > 0.0f;
    // Logged when requested, even if a delay still has to run out; 1.0 is the neutral volume
    // scale.
    Record(*playingClip_, false, 1.0f);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    position_ = 0.0f;
    startPosition_ = 0.0f;
    playingClip_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay("play")) return;
    ++oneShotCount_;
    recentOneShots_.push_back(oneShot->name);
    if (recentOneShots_.size() > kRecentOneShots) recentOneShots_.erase(recentOneShots_.begin());
    // A clip of no length is counted and logged but never becomes a voice, as it would be over at
    // once.
    if (oneShot->length() > 0.0f) oneShots_.push_back({oneShot, 0.0f});
    Record(*oneShot, true, volumeScale);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot, const Vector3& position,
                                  float volume) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!oneShot || !scene) return;
    GameObject& go = scene->CreateObject("One shot audio");
    go.transform()->SetPosition(position);
    auto* source = go.AddComponent<AudioSource>();
    source->clip = oneShot;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    // The clip was assigned after the component was added, so playback is started explicitly.
    source->Play();
    Object::Destroy(&go, oneShot->length());
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    // While playing, the limit comes from the clip that was started, because the clip field may
    // have been changed since.
    const float length = playing_ && playingClip_ ? playingClip_->length() : (clip ? clip->length() : 0.0f);
    float t = std::isfinite(seconds) ? seconds : 0.0f;
    t = t < 0.0f ? 0.0f : (t > length ? length : t);
    if (playing_)
        position_ = t;
    else
        startPosition_ = t;
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : Clamp01(volume) * AudioListener::EffectiveVolume();
}

void AudioSource::Record(const AudioClip& played, bool oneShot, float volumeScale) const {
    auto& history = HistoryList();
    // Drops the oldest 2048 entries in one go when 4096 is reached, so the costly shift of the
    // vector does not happen on every later sound.
    if (history.size() >= kHistoryLimit) history.erase(history.begin(), history.begin() + kHistoryLimit / 2);
    // Only the lower side is limited: a source at 0.5 with scale 2 is logged as 1.0, and one at
    // 1.0 with scale 2 as 2.0.
    const float scale = std::isfinite(volumeScale) && volumeScale > 0.0f ? volumeScale : 0.0f;
    history.push_back({GetName(), played.name, oneShot, EffectiveVolume() * scale, pitch, Time::time});
}

const std::vector<AudioSource::PlayRecord>& AudioSource::History() {
    return HistoryList();
}

void AudioSource::ClearHistory() {
    HistoryList().clear();
}

void AudioSource::Advance() {
    if (paused_ || (AudioListener::pause && !ignoreListenerPause)) return;
    const float dt = Time::unscaledDeltaTime;
    const float rate = Rate(pitch);
    if (playing_ && playingClip_) {
        float step = dt;
        if (delay_ > 0.0f) {
            delay_ -= dt;
            // The part of the frame left after the delay goes to the clip: with 0.01 s of delay
            // remaining and a 0.03 s frame, the clip advances by 0.02 s times the rate.
            step = delay_ < 0.0f ? -delay_ : 0.0f;
            if (delay_ < 0.0f) delay_ = 0.0f;
        }
        if (delay_ <= 0.0f) {
            const float length = playingClip_->length();
            position_ += step * rate;
            if (length > 0.0f && position_ >= length && loop) {
                // Keeps the overshoot, so a 2 s loop reaching 2.5 goes on at 0.5 and does not
                // drift.
                position_ = std::fmod(position_, length);
            } else if (position_ >= length) {
                playing_ = false;
                position_ = 0.0f;
                playingClip_.reset();
            }
        }
    } else if (playing_) {
        playing_ = false;
    }
    // One-shots take the whole frame, since the main clip's delay does not apply to them.
    for (auto& voice : oneShots_) voice.position += dt * rate;
    std::erase_if(oneShots_, [](const Voice& v) { return !v.clip || v.position >= v.clip->length(); });
}

}  // namespace engine
