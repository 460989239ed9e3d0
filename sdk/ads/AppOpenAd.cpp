/*
 * Ties app-open ads to the shared full-screen machinery, fixing the format and handing callers
 * their own type.
 */
#include "sdk/ads/AppOpenAd.h"

#include <utility>

namespace sdk {

AppOpenAd::AppOpenAd(std::string adUnitId) : FullScreenAd(AdFormat::AppOpen, std::move(adUnitId)) {}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback callback) {
    StartLoad(
        AdFormat::AppOpen, adUnitId,
        [adUnitId] { return std::shared_ptr<FullScreenAd>(new AppOpenAd(adUnitId)); },
        [callback](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            // The maker above builds only AppOpenAd, so the downcast holds; a failed load passes
            // null through.
            if (callback) callback(std::static_pointer_cast<AppOpenAd>(ad), std::move(error));
        });
}

void AppOpenAd::Show() {
    ShowWith(nullptr);
}

}  // namespace sdk
