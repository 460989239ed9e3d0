/*
 * Turns one rewarded video of the ad manager into scene events. Show checks that a video is ready,
 * subscribes to the manager's notices and starts the video; OnNotice then raises the matching
 * event until a close or a failure ends the subscription.
 */
#include "services/RewardedVideoEvents.h"

#include "common/OwnedAction.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

void RewardedVideoEvents::Methods(engine::MethodTable<RewardedVideoEvents>& m) {
    m.Add("Show", &RewardedVideoEvents::Show);
}

void RewardedVideoEvents::Show() {
    if (following()) return;
    StopFollowing();  // a manager gone while its video was up
    AdsManager* manager = engine::FindObjectOfType<AdsManager>();
    if (!manager || !manager->IsShowBothRADsReady()) {
        engine::Debug::Log("No rewarded video is ready to show.");
        OnAdFailedToLoad.Invoke();
        return;
    }
    OnAdLoaded.Invoke();
    // Subscribing comes before showing, so a notice raised during the call below is not missed.
    Follow(*manager);
    manager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &RewardedVideoEvents::Rewarded));
}

void RewardedVideoEvents::OnDestroy() {
    StopFollowing();
}

void RewardedVideoEvents::OnNotice(AdsManager::VideoNotice notice) {
    using Notice = AdsManager::VideoNotice;
    switch (notice) {
        case Notice::Opened:
            OnAdOpening.Invoke();
            break;
        case Notice::Impression:
            OnAdStarted.Invoke();
            break;
        case Notice::Clicked:
            OnAdLeavingApplication.Invoke();
            break;
        case Notice::Closed:
            // Following ends before the event is raised, so a handler that calls Show again is not
            // turned away by the following() check.
            StopFollowing();
            OnAdClosed.Invoke();
            break;
        case Notice::FailedToShow:
            StopFollowing();
            OnAdFailedToLoad.Invoke();
            break;
    }
}

// The reward comes through the action given to ShowBothRADs, not through the notices, so
// StopFollowing does not cancel it.
void RewardedVideoEvents::Rewarded() {
    OnAdRewarded.Invoke();
}

void RewardedVideoEvents::Follow(AdsManager& manager) {
    manager_ = &manager;
    // The manager outlives scenes: its notice reaches this component only while the component lives.
    subscription_ = manager.OnRewardedVideoNotice.Add(
        [self = engine::Ref<RewardedVideoEvents>(this)](AdsManager::VideoNotice notice) {
            if (RewardedVideoEvents* events = self.get()) events->OnNotice(notice);
        });
}

void RewardedVideoEvents::StopFollowing() {
    // Both fields are cleared even when the manager is gone, and a second call finds no manager
    // and removes nothing.
    if (AdsManager* manager = manager_.get()) manager->OnRewardedVideoNotice.Remove(subscription_);
    manager_ = nullptr;
    subscription_ = 0;
}
