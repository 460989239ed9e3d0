#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk {

/// A video that rewards the user for watching it to the end.
class RewardedAd : public FullScreenAd {
public:
    /// The load result, on the SDK thread: an ad, or none and the error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;

    /// Requests an ad for the unit.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    /// Shows the ad (once); `userRewardEarnedCallback` runs on the SDK thread when the user has earned it.
    void Show(std::function<void(Reward)> userRewardEarnedCallback);

private:
    explicit RewardedAd(std::string adUnitId);
};

}  // namespace sdk
