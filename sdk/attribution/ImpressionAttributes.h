#pragma once

#include <map>
#include <string>

namespace sdk {

/// One paid ad impression as the attribution service takes it (the field names are the service's).
struct ImpressionAttributes {
    std::string ad_platform;                              ///< the network that served the ad
    std::string mediation_platform;                       ///< the mediation layer
    std::string ad_appid;                                 ///< the network's app id
    std::string ad_id;                                    ///< the ad unit
    int ad_type = 0;                                      ///< the service's ad-type code
    double ad_ecpm = 0.0;                                 ///< revenue per thousand impressions
    std::string currency_type;                            ///< the revenue's currency
    bool is_rendered = false;                             ///< the ad was displayed
    std::map<std::string, std::string> customProperties;  ///< extra fields
    std::string checkId;                                  ///< a de-duplication id
};

}  // namespace sdk
