#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/firebase/DependencyStatus.h"

namespace sdk {

/// The control surface of the dependency check, the remote configuration and analytics.
///
/// Reset (through Statics) puts back: dependencies available, a fetch that succeeds, no value on the server.
class FirebaseSimulator {
public:
    /// What a fetch of the remote configuration does.
    enum class Fetch { Success, Error, Throttled, Pending, Never };

    /// What the dependency check reports.
    static DependencyStatus dependencyStatus;
    /// What every fetch does.
    static Fetch fetch;
    /// Seconds the dependency check, storing defaults, a fetch and an activation take.
    static float checkSeconds;
    static float defaultsSeconds;
    static float fetchSeconds;
    static float activateSeconds;

    /// The value a fetch brings for `key`.
    static void SetServerValue(const std::string& key, bool value);
    /// No value on the server for `key`.
    static void ClearServerValue(const std::string& key);
    /// The server's value for `key`, if any.
    static std::optional<bool> ServerValue(const std::string& key);
    /// Every value on the server.
    static std::map<std::string, bool> ServerValues();

    /// Service use: writes a "remote" transcript line on the main thread (queued when called from another).
    static void Record(const std::string& detail);
    /// Back to the defaults.
    static void Reset();
};

}  // namespace sdk
