#pragma once

#include <map>
#include <string>

namespace sdk {

/// How the attribution SDK's own remote parameters merge with the app's.
enum class RemoteConfigMergeType { ByUser, ByDefault };

/// The attribution SDK's remote-parameter feature.
struct RemoteConfigOptions {
    bool enable = false;                                              ///< the feature is on
    RemoteConfigMergeType mergeType = RemoteConfigMergeType::ByUser;  ///< which side wins
    std::map<std::string, std::string> customIDProperties;            ///< extra identifiers for targeting
};

}  // namespace sdk
