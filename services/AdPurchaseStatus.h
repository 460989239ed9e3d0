#pragma once

/// The remove-ads flag "RemoveAds": banners, the medium rectangle, interstitials and the app-open ad show
/// only while it is 0.
class AdPurchaseStatus {
public:
    /// True while the stored flag is 0 (absent counts as 0).
    static bool isAdsAvailable();
    /// Stores the flag; the remove-ads grants store 1.
    static void SetAdsStatus(int value);
};
