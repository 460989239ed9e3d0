#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk {

/// A rewarded video that may start without the user opting in first.
class RewardedInterstitialAd : public FullScreenAd {
public:
    /// The load result, on the SDK thread: an ad, or none and the error.
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>)>;

    /// Requests an ad for the unit.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    /// Shows the ad (once); `userRewardEarnedCallback` runs on the SDK thread when the user has earned it.
    void Show(std::function<void(Reward)> userRewardEarnedCallback);

private:
    explicit RewardedInterstitialAd(std::string adUnitId);
};

}  // namespace sdk
