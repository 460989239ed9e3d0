#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdValue.h"

namespace sdk {

/// What every ad object of the SDK has: its unit, its life and the events it raises on the SDK's thread.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    /// The kind of ad.
    AdFormat Format() const { return format_; }
    /// The unit it was requested for.
    const std::string& AdUnitId() const { return adUnitId_; }
    /// The ad's name in the transcript ("banner-top", "mrec", "rewarded", ...).
    const std::string& Name() const { return name_; }
    /// True once Destroy was called; a destroyed ad raises nothing more.
    bool IsDestroyed() const { return destroyed_; }
    /// Frees the ad; the SDK keeps every ad that was never destroyed.
    void Destroy();

    AdEvent<AdValue> OnAdPaid;              ///< the impression earned money
    AdEvent<> OnAdClicked;                  ///< the user clicked the ad
    AdEvent<> OnAdImpressionRecorded;       ///< the ad was seen
    AdEvent<> OnAdFullScreenContentOpened;  ///< the ad (or what its click opened) covers the app
    AdEvent<> OnAdFullScreenContentClosed;  ///< that content closed

    /// SDK use, on its thread: the ad was seen and paid for.
    void RaiseImpression();
    /// SDK use, on its thread: the user clicked it.
    void RaiseClick();

protected:
    Ad(AdFormat format, std::string adUnitId, std::string name);

private:
    AdFormat format_;
    std::string adUnitId_;
    std::string name_;
    std::atomic<bool> destroyed_{false};
};

}  // namespace sdk
