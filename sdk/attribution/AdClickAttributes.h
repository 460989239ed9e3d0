#pragma once

#include <map>
#include <string>

namespace sdk {

/// One ad click as the attribution service takes it (the field names are the service's).
struct AdClickAttributes {
    std::string ad_platform;                              ///< the network that served the ad
    int ad_type = 0;                                      ///< the service's ad-type code
    std::string ad_id;                                    ///< the ad unit
    std::string mediation_platform;                       ///< the mediation layer
    std::map<std::string, std::string> customProperties;  ///< extra fields
    std::string checkId;                                  ///< a de-duplication id
};

}  // namespace sdk
