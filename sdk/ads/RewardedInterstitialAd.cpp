#include "sdk/ads/RewardedInterstitialAd.h"

#include <utility>

namespace sdk {

RewardedInterstitialAd::RewardedInterstitialAd(std::string adUnitId)
    : FullScreenAd(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/,
                                  LoadCallback callback) {
    StartLoad(
        AdFormat::RewardedInterstitial, adUnitId,
        [adUnitId] { return std::shared_ptr<FullScreenAd>(new RewardedInterstitialAd(adUnitId)); },
        [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            if (callback) callback(std::static_pointer_cast<RewardedInterstitialAd>(ad), std::move(error));
        });
}

void RewardedInterstitialAd::Show(std::function<void(Reward)> userRewardEarnedCallback) {
    // A video plays to its end and reports the reward whether or not anyone listens for it.
    if (!userRewardEarnedCallback) userRewardEarnedCallback = [](Reward) {};
    ShowWith(std::move(userRewardEarnedCallback));
}

}  // namespace sdk
