#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "sdk/ads/Ad.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"

namespace sdk {

/// A banner on screen: created for a unit, size and position, visible until hidden, shown once loaded.
class BannerView : public Ad {
public:
    /// A new view; the SDK names it by size and position ("mrec", "banner-top", "banner-top-left", ...).
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

    /// Requests an ad for the view; the result arrives on the SDK thread as OnBannerAdLoaded or
    /// ...LoadFailed.
    void LoadAd(const AdRequest& request);
    /// Makes the view visible (an impression when an ad is loaded).
    void Show();
    /// Hides the view.
    void Hide();
    /// Moves the view.
    void SetPosition(AdPosition position);

    /// Not hidden (an ad shows once one is loaded).
    bool IsVisible() const { return visible_; }
    /// An ad filled the view.
    bool IsLoaded() const { return loaded_; }
    /// Where the view sits now.
    AdPosition GetPosition() const { return position_; }
    /// The size it was created with.
    const AdSize& GetSize() const { return size_; }

    AdEvent<> OnBannerAdLoaded;                 ///< an ad filled the view
    AdEvent<LoadAdError> OnBannerAdLoadFailed;  ///< the load failed

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position, std::string name);

    AdSize size_;
    AdPosition position_;
    std::atomic<bool> visible_{true};
    std::atomic<bool> loaded_{false};
};

}  // namespace sdk
