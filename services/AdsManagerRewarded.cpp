// The advertising manager's rewarded and rewarded-interstitial videos and the rewards they grant.
#include "services/AdsManager.h"

#include <fmt/format.h>

#include <utility>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "sdk/Identifier.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"

using engine::Debug;
using sdk::Identifier;

// Shows rewarded and rewarded interstitial videos and grants each reward one second after it was
// earned. A show request stores the reward, numbers itself and, if a video is ready, gives that
// video its own hold on both; the earned callback then leads through OnRewardEarned to the
// coroutine GrantReward. The two formats follow the same path with their own slots, _RAD and
// _RIAD, but share notifyReward, rewardRequests_, pendingGrants_ and the panels. A closed video
// requests the next one of its format, while a failure to show only arms the timer and raises a
// notice.
void AdsManager::ShowBothRADs(RewardAfterAd r) {
    if (!isAdsManagerInitialized) return;
    if (a == 1) {
        if (IsRewardedInterstitialAdReady()) ShowRIAD(std::move(r));
        return;
    }
    // Switched before the readiness check, so the first call after initialisation uses up the
    // rewarded ad's turn even if none is ready. Example: a is 0 and no ad is held; a becomes 1, r
    // is not stored, and the next call tries the rewarded interstitial. Calls before
    // initialisation leave a at 0.
    a = 1;
    if (IsRewardedAdReady()) ShowRAD(std::move(r));
}

// Makes the same choice as ShowBothRADs but does not change a, so it can be asked repeatedly. The
// answer holds only for the moment, so ask it right before the request.
bool AdsManager::IsShowBothRADsReady() const {
    if (!isAdsManagerInitialized) return false;
    return a == 1 ? IsRewardedInterstitialAdReady() : IsRewardedAdReady();
}

void AdsManager::ShowRAD(RewardAfterAd rewardAfterAd) {
    // Stored and numbered before the readiness check: a request that shows nothing still replaces
    // notifyReward and makes earlier request numbers outdated. The assignment copies, because the
    // parameter itself is moved into the callback below.
    notifyReward = rewardAfterAd;
    const int request = ++rewardRequests_;
    if (!IsRewardedAdReady()) return;
    if (LoggingEnabled) Debug::Log("Showing rewarded ad.");
    MarkAppOpenHeldBack();
    // Goes up before the video opens. The closed and failed handlers both call ArmTimer, which
    // gets the panel closed again.
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(true);
    // The video carries the reward it was shown for: a request made while it plays stores another.
    _RAD->Show(Handover::ToMainThread<sdk::Reward>(
        this, [reward = std::move(rewardAfterAd), request](AdsManager& m, const sdk::Reward&) {
            m.OnRewardEarned(reward, request);
        }));
}

void AdsManager::ShowRIAD(RewardAfterAd _RewardafterAd) {
    notifyReward = _RewardafterAd;
    // The counter is shared with ShowRAD, so a request of either format outdates those of both.
    // Example: ShowRAD takes number 1 and ShowRIAD then takes 2; when the first video's reward is
    // granted, 1 differs from 2 and notifyReward keeps the second reward.
    const int request = ++rewardRequests_;
    if (!IsRewardedInterstitialAdReady()) return;
    MarkAppOpenHeldBack();
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(true);
    _RIAD->Show(Handover::ToMainThread<sdk::Reward>(
        this, [reward = std::move(_RewardafterAd), request](AdsManager& m, const sdk::Reward&) {
            m.OnRewardEarned(reward, request);
        }));
}

void AdsManager::ShowRad() {
    ShowRAD(nullptr);
}

void AdsManager::showIRAD() {
    ShowRIAD(nullptr);
}

bool AdsManager::IsRewardedAdReady() const {
    return _RAD && _RAD->CanShowAd();
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return _RIAD && _RIAD->CanShowAd();
}

void AdsManager::OnRewardEarned(RewardAfterAd reward, int request) {
    // Each increment is matched by the decrement in GrantReward. Counting starts here, before the
    // wait, so a grant finishing meanwhile sees this one and leaves RewardWindow up.
    ++pendingGrants_;
    if (engine::GameObject* window = RewardWindow.get()) window->SetActive(true);
    StartCoroutine(GrantReward(std::move(reward), request));
}

// Both parameters are taken by value, because the coroutine's frame must own them across the wait;
// a reference could outlive what it refers to.
engine::Routine AdsManager::GrantReward(RewardAfterAd reward, int request) {
    co_await engine::WaitForSeconds(1.0f);
    if (LoggingEnabled) Debug::Log("Granting the reward.");
    // Cleared before it runs: a reward that asks for another video stores that video's reward, which must
    // stay; so must the reward of a newer request.
    if (request == rewardRequests_) notifyReward = nullptr;
    // Example: two rewards are earned 0.4 s apart, so the count is 2. The first grant lowers it to
    // 1 and leaves the window up; the second lowers it to 0 and hides it. The count is read after
    // reward() has run, so it includes anything that changed during that call.
    --pendingGrants_;
    reward();
    if (pendingGrants_ > 0) co_return;
    if (engine::GameObject* window = RewardWindow.get()) window->SetActive(false);
}

void AdsManager::LoadRewardVideoCondition() {
    // Unlike LoadRAD, this keeps an ad that is ready, so it can be called after every close
    // without throwing away a newer video.
    if (!isAdsManagerInitialized || IsRewardedAdReady()) return;
    LoadRAD(ADMOB_IDS.LowRADAdID);
}

void AdsManager::LoadRewardedIADcondition() {
    if (!isAdsManagerInitialized || IsRewardedInterstitialAdReady()) return;
    LoadRIAD(ADMOB_IDS.LowIRADAdID);
}

void AdsManager::LoadRAD(const std::string& adUnitID) {
    if (!isAdsManagerInitialized) return;
    // Gives up the held ad whether or not it is ready. The slot then stays empty until
    // OnRewardedLoaded fills it, and a failed load leaves it empty. DestroyRAD also arms the
    // timer, so a reload does too.
    if (_RAD) DestroyRAD();
    using Ad = std::shared_ptr<sdk::RewardedAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::RewardedAd::Load(adUnitID, sdk::AdRequest{},
                          Handover::ToMainThread<Ad, Error>(
                              this,
                              [adUnitID](AdsManager& m, const Ad& ad, const Error& error) {
                                  m.OnRewardedLoaded(adUnitID, ad, error);
                              },
                              [](const Ad& ad, const Error&) {
                                  // Frees an ad that arrives on the path without a manager, where
                                  // no slot can take it.
                                  if (ad) ad->Destroy();
                              }));
}

void AdsManager::LoadRIAD(const std::string& adUnitID) {
    // The initialised gate is asked in LoadRewardedIADcondition, not here, so a direct call loads
    // without it.
    if (_RIAD) DestroyRIAD();
    if (LoggingEnabled) Debug::Log("Loading the rewarded interstitial ad.");
    using Ad = std::shared_ptr<sdk::RewardedInterstitialAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::RewardedInterstitialAd::Load(adUnitID, sdk::AdRequest{},
                                      Handover::ToMainThread<Ad, Error>(
                                          this,
                                          [adUnitID](AdsManager& m, const Ad& ad, const Error& error) {
                                              m.OnRewardedInterstitialLoaded(adUnitID, ad, error);
                                          },
                                          [](const Ad& ad, const Error&) {
                                              if (ad) ad->Destroy();
                                          }));
}

void AdsManager::OnRewardedLoaded(const std::string& unit, std::shared_ptr<sdk::RewardedAd> ad,
                                  const std::optional<sdk::AdError>& error) {
    // A failed load ends without a log line, a notice or a retry, and the slot keeps what it held.
    // An ad delivered together with an error is destroyed, not used.
    if (!ad || error) {
        if (ad) ad->Destroy();
        return;
    }
    Debug::Log("Rewarded ad loaded successfully with ID: " + Identifier::Mask(unit));
    // With two loads in flight, the first to arrive takes the slot and is retired when the second
    // arrives. The comparison keeps an ad from being retired in favour of itself.
    if (_RAD && _RAD != ad) Retire(_RAD);
    _RAD = ad;
    const sdk::FullScreenAd* self = ad.get();
    ReportRevenueAndClicks(*ad, &ADUnits::LowRADAdID, "REWARDED", "Rewarded ad was clicked.");
    // LoggingEnabled is read when the event comes, not when the handler is attached, so changing
    // it also affects ads that are already loaded.
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad recorded an impression.");
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Impression);
    });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad full screen content opened.");
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Opened);
    });
    // After the click report's own handler, so the report goes first.
    ad->OnAdClicked += Handover::ToMainThread<>(
        this, [](AdsManager& m) { m.OnRewardedVideoNotice.Invoke(VideoNotice::Clicked); });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad full screen content closed.");
        m.FreeIfRetired(self);
        m.ArmTimer();
        // A video that has played can't be shown again, so this normally goes on to LoadRAD, which
        // clears the slot and requests a new one. The notice comes last, so listeners run after
        // that request was made.
        m.LoadRewardVideoCondition();
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Closed);
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager& m, const sdk::AdError& failure) {
            // The panel raised by ShowRAD would otherwise stay up over the game. This handler
            // requests no new load.
            m.ArmTimer();
            Debug::LogError("Rewarded ad failed to open full screen content with error : " +
                            failure.ToString());
            m.OnRewardedVideoNotice.Invoke(VideoNotice::FailedToShow);
        });
}

void AdsManager::OnRewardedInterstitialLoaded(const std::string& unit,
                                              std::shared_ptr<sdk::RewardedInterstitialAd> ad,
                                              const std::optional<sdk::AdError>& error) {
    if (!ad || error) {
        if (ad) ad->Destroy();
        return;
    }
    Debug::Log("Rewarded Interstitial ad loaded successfully with ID: " + Identifier::Mask(unit));
    if (_RIAD && _RIAD != ad) Retire(_RIAD);
    _RIAD = ad;
    const sdk::FullScreenAd* self = ad.get();
    // This format also passes a paid pattern, which the rewarded ad does not: a value of 500 in
    // EUR is logged as "Rewarded interstitial ad paid 500 EUR."
    ReportRevenueAndClicks(*ad, &ADUnits::LowIRADAdID, "REWARDED_INTERSTITIAL",
                           "Rewarded interstitial ad was clicked.", "Rewarded interstitial ad paid {0} {1}.");
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad recorded an impression.");
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Impression);
    });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad full screen content opened.");
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Opened);
    });
    // After the click report's own handler, so the report goes first.
    ad->OnAdClicked += Handover::ToMainThread<>(
        this, [](AdsManager& m) { m.OnRewardedVideoNotice.Invoke(VideoNotice::Clicked); });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad full screen content closed.");
        // If this video was replaced while it played, it sits in retired_ and this is where it is
        // let go. That comes before the refill, which deals only with the ad now in _RIAD.
        m.FreeIfRetired(self);
        m.ArmTimer();
        m.LoadRewardedIADcondition();
        m.OnRewardedVideoNotice.Invoke(VideoNotice::Closed);
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager& m, const sdk::AdError& failure) {
            m.ArmTimer();
            Debug::LogError("Rewarded interstitial ad failed to open full screen content with error : " +
                            failure.ToString());
            m.OnRewardedVideoNotice.Invoke(VideoNotice::FailedToShow);
        });
}

void AdsManager::DestroyRAD() {
    // With nothing held the timer is not armed either, so a repeated call has no effect on
    // LoadingPanel.
    if (!_RAD) return;
    if (LoggingEnabled) Debug::Log("Destroying rewarded ad.");
    // Must come before the reset, which would leave only a null pointer to pass on. An ad still on
    // screen is kept in retired_ until it closes, so emptying the slot does not end a video that
    // is playing.
    Retire(_RAD);
    ArmTimer();
    _RAD.reset();
}

void AdsManager::DestroyRIAD() {
    if (!_RIAD) return;
    if (LoggingEnabled) Debug::Log("Destroying rewarded interstitial ad.");
    // Only the slot is given up: a playing video keeps the reward captured in its callback, so
    // that reward can still be earned afterwards.
    Retire(_RIAD);
    ArmTimer();
    _RIAD.reset();
}
