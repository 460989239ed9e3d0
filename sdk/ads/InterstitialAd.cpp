/*
 * Routes interstitial loads and shows through the base class, which does the planning, scheduling
 * and event raising.
 */
#include "sdk/ads/InterstitialAd.h"

#include <utility>

namespace sdk {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback callback) {
    StartLoad(
        AdFormat::Interstitial, adUnitId,
        [adUnitId] { return std::shared_ptr<FullScreenAd>(new InterstitialAd(adUnitId)); },
        [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            if (callback) callback(std::static_pointer_cast<InterstitialAd>(ad), std::move(error));
        });
}

void InterstitialAd::Show() {
    // A null reward callback makes ShowWith use the interstitial length and schedule no reward.
    ShowWith(nullptr);
}

}  // namespace sdk
