#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/time/DateTime.h"
#include "sdk/ads/AdError.h"

class AdsManager;
namespace sdk {
class AppOpenAd;
}

/// Shows an app-open ad whenever the app comes back to the foreground, except on the first return after
/// another full-screen ad or a holding-back panel, and after a return that found no ad. A loaded ad is good
/// for 4 hours. Only the remove-ads flag applies to it.
class AppOpenAdController : public engine::MonoBehaviour {
    ENGINE_METHODS(AppOpenAdController)
public:
    /// The controller created last; null once it is gone.
    static engine::Ref<AppOpenAdController> Instance;

    /// Setting: the app-open ad unit; a new controller holds the live one (a fake that no network knows)
    /// until the scene sets another.
    std::string _adUnitId = "fake-live-app-open-0208";
    engine::Ref<AdsManager> handler;  ///< setting: the manager whose banners and reports it uses
    /// Another full-screen ad (or a holding-back panel) is up: the next return to the foreground only clears
    /// it.
    bool AdShowing = false;

    /// Replaces the held ad with a new load (nothing while ads are removed).
    void LoadAppOpenAd();
    /// Shows the held ad, hiding the manager's banners first (nothing while ads are removed).
    void ShowAppOpenAd();
    /// An ad is held, can be shown and is younger than 4 hours.
    bool IsAdAvailable() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnAppForeground();
    /// The top banner comes back after the ad, unless the parking-jam scene is active.
    void ShowTopBanner();
    void OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad, const std::optional<sdk::AdError>& error);

    std::shared_ptr<sdk::AppOpenAd> appOpenAd_;
    engine::DateTime _expireTime;
    bool covered_ = false;           ///< the app is paused: left by the user or under a full-screen ad
    bool bannerAfterCover_ = false;  ///< the ad closed under another one; the banner waits for the resume
};
