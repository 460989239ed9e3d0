#pragma once

class AdsManager;

/// The remove-ads product's grant, made by the menu, a parking level, free roam's offer and the purchase
/// router alike.
class AdsRemoval {
public:
    /// Hides the top-left and the top banner; nothing without a manager.
    static void HideTopBanners(AdsManager* adsManager);
    /// The product bought: marks it ("IsAdsPurchased" = 1), removes the ads ("RemoveAds" = 1) and hides the
    /// two top banners. The keys are written with or without a manager.
    static void Grant(AdsManager* adsManager);
};
