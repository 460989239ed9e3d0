#pragma once

#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace classic {

class RewardCallback;

/// Opens classic levels and serves a level's own buttons: restart, next level, back to the menu behind a
/// loading bar, pause and resume with the master volume, mute, quality and the double-reward hook.
class LevelLoader : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelLoader)
public:
    /// Set by Restart, cleared when the menu load is allowed to finish; nothing else reads it.
    static bool ShowBanner;

    engine::Ref<engine::GameObject> LoadingScreen;                  ///< the menu-loading panel with the bar
    engine::Ref<engine::Text> percent;                              ///< the bar's percentage
    engine::Ref<engine::Image> loadingBar;                          ///< the bar (its fill amount)
    float wait_limit = 0.0f;                                        ///< seconds spent with the bar full
    std::shared_ptr<engine::AsyncOperation> sceneLoadingOperation;  ///< the pending menu load
    float firstVolume = 1.0f;                                       ///< the master volume to restore
    engine::Ref<RewardCallback> rewardCallback;                     ///< the double-reward hook
    engine::Ref<engine::GameObject> pausepanel;                     ///< the pause panel

    /// Stores the level and shows the loading scene, which loads the all-levels scene.
    void OpenLevel(std::string level);
    /// Plays the level again at full volume.
    void Restart();
    /// Opens the next level when it is unlocked (else replays this one) and leaves a request for the menu.
    void NextLevel();
    /// Loads the menu behind the loading bar; a load already under way is not started again.
    void GoToMainMenu();
    /// The classic menu scene's name.
    std::string GetMainMenuScene() const;
    /// Applies a quality level.
    void SetQuality(int index);
    /// Pauses: time held, sound off, pause panel shown. A second pause keeps the volume of the first.
    void afterAdPause();
    /// Resumes: time and the volume from before the pause, pause panel hidden.
    void Resume();
    /// Restores the volume from before the pause.
    void AfterRes();
    /// Sound off.
    void Mute();
    /// Sound on.
    void Unmute();
    /// The double reward, through the reward hook.
    void DoubleRewardGiven();
    /// Kept for the scenes' bindings; does nothing.
    void Pause();
    /// Kept for the scenes' bindings; does nothing.
    void DoubleReward();
    /// Always true: the classic generation asks no ad service.
    bool CheckAds() const { return true; }

protected:
    void Start() override;
    void Update() override;

private:
    bool paused_ = false;
};

}  // namespace classic
