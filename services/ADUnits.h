#pragma once

#include <string>

/// One set of ad-unit identifiers (the live set or the test set), as the start-up scene sets them.
struct ADUnits {
    std::string ADMOB_APP_ID;                       ///< the app's id with the network (read by nothing here)
    std::string LowBannerAdID;                      ///< top-left banner
    std::string LowBanner2AdID;                     ///< top banner
    std::string ADMOD_SmallBannerBottomCenter_IDs;  ///< bottom banner
    std::string ADMOB_MediumBanner_IDs;             ///< medium rectangle
    std::string LowAdID;                            ///< interstitial
    std::string LowIRADAdID;                        ///< rewarded interstitial
    std::string LowRADAdID;                         ///< rewarded
};
