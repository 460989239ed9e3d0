/*
 * Plays the puzzle's one-shot sounds through one shared source and starts a random music clip when
 * the scene wakes. The static entry points go through Live(), which yields the controller only
 * while the stored volume is not 0 and an instance exists, so callers need no checks of their own.
 * Sounds that can come in bursts also pass a time gate kept per sound. A horn is two sounds: the
 * hit at once, then the horn clip through a delayed Invoke.
 */
#include "parkingjam/GameAudioController.h"

#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "sdk/puzzlecore/PuzzleSettings.h"

namespace parkingjam {

engine::Ref<GameAudioController> GameAudioController::instance;

namespace {

ENGINE_RESET_STATIC(GameAudioController::instance, nullptr);

constexpr float kRepeatGap = 0.07f;

}  // namespace

void GameAudioController::Methods(engine::MethodTable<GameAudioController>& m) {
    // The names must match the strings given to Invoke in the horn methods, which find their
    // target by name.
    m.Add("PlayHornShortClip", &GameAudioController::PlayHornShortClip);
    m.Add("PlayHornLongClip", &GameAudioController::PlayHornLongClip);
}

void GameAudioController::Awake() {
    instance = this;
    if (engine::IsAlive(music) && !musicClips.empty()) {
        // The size is passed as it is because the index relies on Range leaving out its upper
        // bound.
        music->clip = musicClips[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(musicClips.size())))];
        music->loop = true;
        music->Play();
    }
}

void GameAudioController::Start() {
    engine::AudioListener::volume = sdk::PuzzleSettings::GetFloat("Volume");
}

void GameAudioController::OnDestroy() {
    // A newer controller may already have taken the slot in its Awake; it keeps it.
    if (instance == this) instance = nullptr;
}

bool GameAudioController::SoundEnabled() {
    return sdk::PuzzleSettings::GetFloat("Volume") != 0.0f;
}

void GameAudioController::Play(const std::shared_ptr<engine::AudioClip>& clip, float pitch) {
    if (!clip || !engine::IsAlive(effects)) return;
    // Volume and pitch belong to the shared source, so both are set before each one-shot;
    // otherwise a pitched coin sound would hand its pitch to the next button click.
    effects->volume = 1.0f;
    effects->pitch = pitch;
    effects->PlayOneShot(clip);
}

// Stamps the time only when the sound may play. With last at 2.00, a call at 2.05 is refused and
// leaves 2.00 in place, so one at 2.08 passes. A negative last means not played yet, and unscaled
// time keeps the gap the same whatever the time scale.
bool GameAudioController::Throttled(float& last) {
    const float now = engine::Time::unscaledTime;
    if (last >= 0.0f && now - last < kRepeatGap) return true;
    last = now;
    return false;
}

namespace {

GameAudioController* Live() {
    return GameAudioController::SoundEnabled() ? GameAudioController::instance.get() : nullptr;
}

}  // namespace

void GameAudioController::PlayButtonAudio() {
    if (auto* a = Live()) a->Play(a->buttonClip, 1.0f);
}
void GameAudioController::PlayFinishAudio() {
    if (auto* a = Live()) a->Play(a->finishClip, 1.0f);
}
void GameAudioController::PlayObstacleHitAudio() {
    if (auto* a = Live()) a->Play(a->obstacleHitClip, 1.0f);
}
void GameAudioController::PlayDrivingAwayAudio() {
    if (auto* a = Live()) a->Play(a->drivingAwayClip, 1.0f);
}
void GameAudioController::PlayCoinCollectAudio(float pitch) {
    if (auto* a = Live(); a && !a->Throttled(a->lastCoinCollectedSound)) a->Play(a->coinCollectClip, pitch);
}
void GameAudioController::PlayBounceSpawnAudio(float pitch) {
    if (auto* a = Live(); a && !a->Throttled(a->lastBounceSpawnSound)) a->Play(a->bounceSpawnClip, pitch);
}
void GameAudioController::PlayBounceHideAudio(float pitch) {
    if (auto* a = Live(); a && !a->Throttled(a->lastBounceHideSound)) a->Play(a->bounceHideClip, pitch);
}
void GameAudioController::PlayHornShortAudio() {
    if (auto* a = Live()) {
        a->Play(a->obstacleHitClip, 1.0f);
        a->Invoke("PlayHornShortClip", 0.1f);
    }
}
void GameAudioController::PlayHornLongAudio() {
    if (auto* a = Live()) {
        a->Play(a->obstacleHitClip, 1.0f);
        a->Invoke("PlayHornLongClip", 0.1f);
    }
}
void GameAudioController::PlayHornShortClip() {
    // The setting is asked again because the volume may have been turned to 0 during the 0.1 s
    // wait.
    if (SoundEnabled()) Play(hornShortClip, 1.0f);
}
void GameAudioController::PlayHornLongClip() {
    if (SoundEnabled()) Play(hornLongClip, 1.0f);
}
void GameAudioController::ShortVibration() {}
void GameAudioController::LevelFinishVibration() {}

}  // namespace parkingjam
