#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk {

/// A full-screen ad shown when the app returns to the foreground.
class AppOpenAd : public FullScreenAd {
public:
    /// The load result, on the SDK thread: an ad, or none and the error.
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;

    /// Requests an ad for the unit.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    /// Shows the ad (once).
    void Show();

private:
    explicit AppOpenAd(std::string adUnitId);
};

}  // namespace sdk
