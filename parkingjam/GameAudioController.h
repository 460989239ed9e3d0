#pragma once

#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace parkingjam {

/// The puzzle's sounds and vibration. Every sound plays only while the "Volume" setting is not 0; vibration
/// has no effect on this machine.
class GameAudioController : public engine::MonoBehaviour {
    ENGINE_METHODS(GameAudioController)
public:
    static engine::Ref<GameAudioController> instance;

    engine::AudioSource* effects = nullptr;  ///< plays the one-shots
    engine::AudioSource* music = nullptr;    ///< plays one of the music clips
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
    std::shared_ptr<engine::AudioClip> buttonClip, finishClip, obstacleHitClip, drivingAwayClip,
        coinCollectClip, bounceSpawnClip, bounceHideClip, hornShortClip, hornLongClip;

    float lastVibrationTime = -1.0f;
    float lastCoinCollectedSound = -1.0f;
    float lastBounceSpawnSound = -1.0f;
    float lastBounceHideSound = -1.0f;

    static bool SoundEnabled();
    static void PlayButtonAudio();
    static void PlayFinishAudio();
    static void PlayObstacleHitAudio();
    static void PlayDrivingAwayAudio();
    static void PlayCoinCollectAudio(float pitch);
    static void PlayBounceSpawnAudio(float pitch);
    static void PlayBounceHideAudio(float pitch);
    static void PlayHornShortAudio();
    static void PlayHornLongAudio();
    static void ShortVibration();
    static void LevelFinishVibration();

    /// Reached by Invoke: the second clip of a horn.
    void PlayHornShortClip();
    void PlayHornLongClip();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip, float pitch);
    bool Throttled(float& last);
};

}  // namespace parkingjam
