#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"
#include "sdk/firebase/ConfigInfo.h"
#include "sdk/firebase/ConfigValue.h"
#include "sdk/firebase/Task.h"

namespace sdk {

/// The remote configuration: in-app defaults, values fetched from the server, and the set that is active.
class FirebaseRemoteConfig {
public:
    /// The app's one configuration.
    static FirebaseRemoteConfig& DefaultInstance();

    /// Stores the in-app defaults (boolean parameters).
    Task<void> SetDefaultsAsync(const std::map<std::string, bool>& defaults);
    /// Fetches the server's values unless the cache is younger than `minimumCacheAge`; a failed or throttled
    /// fetch faults the task. Info() then tells how it went.
    Task<void> FetchAsync(engine::TimeSpan minimumCacheAge);
    /// Makes the fetched values the active ones; the result says whether anything changed.
    Task<bool> ActivateAsync();
    /// The record of the last fetch.
    ConfigInfo Info() const;
    /// The active value of `key`, else its default, else false.
    ConfigValue GetValue(const std::string& key) const;

    /// Forgets every value and fetch (tests, through Statics).
    void Reset();

private:
    FirebaseRemoteConfig() = default;

    mutable std::mutex mutex_;
    std::map<std::string, bool> defaults_;
    std::optional<std::map<std::string, bool>> fetched_;  // fetched and not yet activated
    std::map<std::string, bool> active_;
    ConfigInfo info_;
    std::optional<engine::DateTime> lastSuccess_;
};

}  // namespace sdk
