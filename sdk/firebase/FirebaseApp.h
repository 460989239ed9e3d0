#pragma once

#include "sdk/firebase/DependencyStatus.h"
#include "sdk/firebase/Task.h"

namespace sdk {

/// The services' platform as a whole.
class FirebaseApp {
public:
    /// Checks (and would repair) the platform libraries the services need.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
};

}  // namespace sdk
