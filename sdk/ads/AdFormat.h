#pragma once

namespace sdk {

/// The kinds of ad the SDK serves; the control surface plans loads per kind.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// The kind's name in the transcript ("mrec", "rewarded-interstitial", ...).
inline const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MediumRectangle:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded-interstitial";
        case AdFormat::AppOpen:
            return "app-open";
    }
    return "ad";
}

}  // namespace sdk
