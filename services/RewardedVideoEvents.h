#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIEvent.h"
#include "services/AdsManager.h"

/// A scene's rewarded video: a control asks for it (`Show`), and what becomes of the video is raised as scene
/// events, which the scene binds to its reward hooks. The video is the advertising manager's; when it has
/// none ready, nothing is shown and only the failure is raised.
class RewardedVideoEvents : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardedVideoEvents)
public:
    engine::UIEvent OnAdLoaded;        ///< a video was ready when asked for; it is shown
    engine::UIEvent OnAdFailedToLoad;  ///< no video was ready, or the one asked for could not be shown
    engine::UIEvent OnAdOpening;       ///< the video covers the screen
    engine::UIEvent OnAdStarted;       ///< the video plays (its impression was recorded)
    engine::UIEvent OnAdRewarded;      ///< the viewer earned the reward (a second after the video says so)
    engine::UIEvent OnAdClosed;        ///< the video closed, watched or left
    engine::UIEvent OnAdLeavingApplication;  ///< the viewer tapped the video, leaving for its page

    /// Asks the advertising manager for a video; a request whose video is still on screen is not repeated.
    void Show();
    /// True from a shown request until its video closed or failed to show (or its manager is gone).
    bool following() const { return subscription_ != 0 && manager_; }

protected:
    void OnDestroy() override;

private:
    void OnNotice(AdsManager::VideoNotice notice);
    void Rewarded();
    void Follow(AdsManager& manager);
    void StopFollowing();

    engine::Ref<AdsManager> manager_;  ///< the manager whose notices are followed
    int subscription_ = 0;             ///< the notices' subscription, 0 while not following
};
