#include "sdk/ads/RewardedAd.h"

#include <utility>

namespace sdk {

RewardedAd::RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback callback) {
    StartLoad(
        AdFormat::Rewarded, adUnitId,
        [adUnitId] { return std::shared_ptr<FullScreenAd>(new RewardedAd(adUnitId)); },
        [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            if (callback) callback(std::static_pointer_cast<RewardedAd>(ad), std::move(error));
        });
}

void RewardedAd::Show(std::function<void(Reward)> userRewardEarnedCallback) {
    // A video plays to its end and reports the reward whether or not anyone listens for it.
    if (!userRewardEarnedCallback) userRewardEarnedCallback = [](Reward) {};
    ShowWith(std::move(userRewardEarnedCallback));
}

}  // namespace sdk
