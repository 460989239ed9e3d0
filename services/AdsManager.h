#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OwnedAction.h"
#include "common/ReadyConditions.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdValue.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/firebase/DependencyStatus.h"
#include "sdk/firebase/Task.h"
#include "services/ADUnits.h"

class CustomTimer;
namespace sdk {
class Ad;
class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace sdk

/// The one advertising manager: banners, the medium rectangle, interstitials, the two rewarded formats,
/// analytics events, and the start-up of the attribution, remote-configuration and advertising services.
///
/// Three gates guard its operations, read at every call: ads not removed (R), the manager initialised (I)
/// and the remote switch on (C). A call whose gates are not met does nothing and says nothing. Every SDK
/// event is handed to the main thread before a handler here runs.
class AdsManager : public engine::MonoBehaviour {
    ENGINE_METHODS(AdsManager)
public:
    /// The reward a rewarded request runs once the user has earned it.
    using RewardAfterAd = OwnedAction;
    /// What an interstitial request runs at the end of its loading sequence.
    using FuncAfterInterstitial = OwnedAction;

    /// The attribution service's ad-type codes.
    enum class AdType {
        Other = 0,
        Rewarded_Video_Ads = 1,
        Splash_Ads = 2,
        Interstitial_Ads = 3,
        Full_Screen_Videos = 4,
        Banner_Ads = 5,
        Mrec_Ads = 6,
        AppOpen_Ads = 7
    };

    bool AdsController = true;             ///< the remote switch for banners and interstitials (gate C)
    bool isAdsManagerInitialized = false;  ///< a ready adapter ran the first loads (gate I); never cleared
    /// The remote-configuration defaults are stored: analytics events may leave; never cleared.
    static bool isFirebaseInitialized;
    bool EnableTestAds = false;     ///< setting: use the test ad units and keep the debug log on
    bool LoggingEnabled = false;    ///< setting: extra debug lines of the rewarded formats
    std::string AdsSwitch;          ///< setting: the remote-configuration key of the switch
    std::string SolarEngineAppKey;  ///< setting: the attribution service's application key
    engine::Ref<engine::GameObject> LoadingPanel;  ///< setting, may be unset: shown while a video opens
    engine::Ref<engine::GameObject> loading;       ///< setting: the interstitial loading panel (LoadingAds)
    engine::Ref<engine::GameObject> RewardWindow;  ///< setting: shown from the reward until it was granted
    engine::Ref<CustomTimer> timer;  ///< setting: closes LoadingPanel 1 s after a full-screen ad
    ADUnits ADMOB_ACTUAL_IDS;        ///< setting: the live ad units
    ADUnits ADMOB_TEST_IDS;          ///< setting: the test ad units
    ADUnits ADMOB_IDS;               ///< the set in use, chosen on creation
    int a = 0;  ///< the rewarded format ShowBothRADs uses: 0 rewarded, then 1 rewarded interstitial
    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;  ///< the platform check

    /// The reward of the latest request; every ShowRAD and ShowRIAD replaces it. A video that is shown keeps
    /// its own, so a newer request never takes the reward another video earned.
    static RewardAfterAd notifyReward;
    /// Extra conditions other parts of the game add for their interstitials; the manager never evaluates
    /// them.
    static ReadyConditions ExtraInterstitialReadyConditions;
    /// What a rewarded video (either format) did on screen.
    enum class VideoNotice { Opened, Impression, Clicked, Closed, FailedToShow };
    /// Raised on the main thread at each notice of a rewarded video, for scene components that follow the
    /// video they asked for.
    engine::Event<VideoNotice> OnRewardedVideoNotice;

    // Banners and the medium rectangle.
    void LoadBannnerRightCondition();                      ///< R I C: replaces and loads the top banner
    void LoadAd_BannerRight(const std::string& adUnitID);  ///< R I C: the same with that unit
    void ShowAd_BannerRightView();                         ///< R I C, view: shows the top banner
    void HidAd_BannerRightView();                          ///< view: hides the top banner
    void LoadBannnerCondition();                           ///< R I C: replaces and loads the top-left banner
    void LoadAd_BannerLeft(const std::string& adUnitID);   ///< R I C: the same with that unit
    void ShowAd_BannerLeftView();                          ///< view: shows the top-left banner
    void HidAd_BannerLeftView();                           ///< view: hides the top-left banner
    void LoadAd_BannerMedium();                            ///< R I C: loads the medium rectangle, hidden
    void ShowAd_BannerMediumView();                        ///< R I C, view: shows the medium rectangle
    void HidAd_BannerMediumView();                         ///< view: hides the medium rectangle
    void LoadAd_BannerBottomCenter();                      ///< R I C: loads the bottom banner
    void ShowAd_BannerBottomCenter();                      ///< R I C, view: shows the bottom banner
    void HideAd_BannerBottomCenter();                      ///< view: hides the bottom banner
    void DestroyBannerLeftView();                          ///< view: destroys and forgets it
    void DestroyBannerRightView();                         ///< view: destroys and forgets it
    void DestroyBannerMediumView();                        ///< view: destroys and forgets it
    void DestroyBannerBottomCenter();                      ///< view: destroys and forgets it

    // Interstitial.
    /// The loading sequence: panel with the medium rectangle, an interstitial after 3 s, `afterLoading` 1 s
    /// later whether or not an ad showed. No gate.
    void ShowInt(FuncAfterInterstitial afterLoading, bool IsTimeScaled);
    void ShowInterstitialAd();  ///< R C: shows the held interstitial, else loads one
    void AlternateCall();       ///< R C: holds back the app-open ad, then shows
    void LoadIADcondition();    ///< R I C, none ready: loads an interstitial
    void LoadInterstitialAd(const std::string& adUnitID);  ///< replaces the held interstitial with a new load

    // Rewarded formats (no remove-ads or switch gate).
    /// I: the first request of the run shows the rewarded ad, every later one the rewarded interstitial, when
    /// that format is ready; `r` runs 1 s after the reward was earned.
    void ShowBothRADs(RewardAfterAd r);
    void ShowRAD(RewardAfterAd rewardAfterAd);    ///< stores the reward, shows the rewarded ad when ready
    void ShowRIAD(RewardAfterAd _RewardafterAd);  ///< the same for the rewarded interstitial
    void ShowRad();                               ///< ShowRAD without a reward
    void showIRAD();                              ///< ShowRIAD without a reward
    bool IsRewardedAdReady() const;               ///< a rewarded ad is held and can be shown
    bool IsRewardedInterstitialAdReady() const;   ///< the same for the rewarded interstitial
    /// True when the format the next ShowBothRADs will use is held and can be shown (and the manager is
    /// initialised): what an offer of a rewarded video should ask before it offers one.
    bool IsShowBothRADsReady() const;
    void LoadRewardVideoCondition();             ///< I, not ready: loads the rewarded ad
    void LoadRewardedIADcondition();             ///< I, not ready: loads the rewarded interstitial
    void LoadRAD(const std::string& adUnitID);   ///< I: replaces and loads the rewarded ad
    void LoadRIAD(const std::string& adUnitID);  ///< replaces and loads the rewarded interstitial
    void DestroyRAD();                           ///< destroys the rewarded ad; LoadingPanel closes 1 s later
    void DestroyRIAD();                          ///< the same for the rewarded interstitial

    // Other operations.
    void ShowAppOpen();  ///< asks the app-open controller to show its ad
    /// Sends the analytics event once the remote-configuration defaults are stored; dropped silently before.
    void Log_FB_Event(const std::string& s);
    /// Reports a paid impression to the attribution service.
    void TrackAdImpression(const sdk::AdValue& adValue, const std::string& adUnitId,
                           const std::string& adFormat);
    /// Reports a click to the attribution service.
    void TrackAdClick(const std::string& adUnitId, const std::string& adFormat);
    /// The attribution code for a format text ("BANNER" 5, "INTERSTITIAL" 3, ...; anything else 0).
    static AdType GetSolarAdType(const std::string& format);
    /// Starts the remote-configuration fetch and returns its task.
    sdk::Task<void> FetchDataAsync();
    /// Closes LoadingPanel when it is set.
    void TurnOffLoading();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Rgate() const;
    bool RICgates() const;
    void ArmTimer();
    void MarkAppOpenHeldBack();
    void OnActiveSceneChanged();

    engine::Routine StartServices();
    void InitializeAttribution();
    void OnDependencyStatus(sdk::DependencyStatus status);
    void OnFetchComplete(const sdk::Task<void>& task);
    void InitializeAdsSdk();
    void OnAdsSdkInitialized(const sdk::InitializationStatus& status);
    void FirstLoads();

    /// Subscribes the attribution reports of an ad: each paid impression and each click is reported under the
    /// placement's unit in ADMOB_IDS as it is when the event comes, with the format text. While
    /// LoggingEnabled, `clickedLine` (when given) is written before each click report and `paidPattern` (when
    /// given, of the value {0} and the currency {1}) before each impression report, in the same hand-over.
    void ReportRevenueAndClicks(sdk::Ad& ad, std::string ADUnits::*unit, const char* adFormat,
                                const char* clickedLine = nullptr, const char* paidPattern = nullptr);

    void OnInterstitialLoaded(const std::string& unit, std::shared_ptr<sdk::InterstitialAd> ad,
                              const std::optional<sdk::AdError>& error);
    void OnRewardedLoaded(const std::string& unit, std::shared_ptr<sdk::RewardedAd> ad,
                          const std::optional<sdk::AdError>& error);
    void OnRewardedInterstitialLoaded(const std::string& unit,
                                      std::shared_ptr<sdk::RewardedInterstitialAd> ad,
                                      const std::optional<sdk::AdError>& error);
    void OnRewardEarned(RewardAfterAd reward, int request);
    engine::Routine GrantReward(RewardAfterAd reward, int request);
    /// Lets go of an ad that a newer load or a destroy replaced: at once, or when it closes if it is on
    /// screen.
    void Retire(const std::shared_ptr<sdk::FullScreenAd>& ad);
    /// A full-screen ad closed: destroys it if it had been replaced while it showed.
    void FreeIfRetired(const sdk::FullScreenAd* closed);

    std::shared_ptr<sdk::BannerView> _BannerRightView;
    std::shared_ptr<sdk::BannerView> _BannerMediumView;
    std::shared_ptr<sdk::BannerView> _BannerBottomCenter;
    std::shared_ptr<sdk::BannerView> _BannerLeftView;
    std::shared_ptr<sdk::InterstitialAd> _interstitialAd;
    std::shared_ptr<sdk::RewardedAd> _RAD;
    std::shared_ptr<sdk::RewardedInterstitialAd> _RIAD;
    std::vector<std::shared_ptr<sdk::FullScreenAd>> retired_;  ///< replaced while on screen
    int rewardRequests_ = 0;  ///< ShowRAD and ShowRIAD calls so far, to tell whose reward notifyReward is
    int pendingGrants_ = 0;   ///< earned rewards not yet granted (RewardWindow is up while any is)
    bool adsSdkStarted_ = false;
    int sceneChangedSubscription_ = 0;
};
