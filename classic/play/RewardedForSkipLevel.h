#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// Reward hooks of a level's result screen, bound to the scene's reward events: "e5" continues the run.
class RewardedForSkipLevel : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardedForSkipLevel)
public:
    /// Continues the active run.
    void e5();
    /// The other hooks: each writes its name to the log.
    void LogHook(const std::string& name);
};

}  // namespace classic
