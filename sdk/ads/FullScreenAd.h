#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/Ad.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/ResponseInfo.h"
#include "sdk/ads/Reward.h"

namespace sdk {

/// An ad that covers the app while it shows: interstitial, the two rewarded formats and the app-open ad.
///
/// Each can be shown once. While it is up the app is paused, as a phone pauses an app under another screen.
class FullScreenAd : public Ad {
public:
    /// Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    /// True from a show until the ad has closed: the ad covers the app and must not be destroyed.
    bool IsOnScreen() const { return onScreen_; }
    /// The response that filled the load.
    const ResponseInfo& GetResponseInfo() const { return response_; }

    AdEvent<AdError> OnAdFullScreenContentFailed;  ///< the ad could not be shown

protected:
    using Maker = std::function<std::shared_ptr<FullScreenAd>()>;
    using Done = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    FullScreenAd(AdFormat format, std::string adUnitId);

    /// Requests an ad of the format; on the SDK thread `make` builds it when it fills and `done` gets the
    /// result.
    static void StartLoad(AdFormat format, const std::string& adUnitId, Maker make, Done done);
    /// Shows the ad; `onReward` (rewarded formats) runs on the SDK thread when the user has earned it.
    void ShowWith(std::function<void(Reward)> onReward);

private:
    ResponseInfo response_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> onScreen_{false};
};

}  // namespace sdk
