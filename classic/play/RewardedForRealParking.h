#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace classic {

class Marketing;

/// Reward hooks that pay gold and pearls ("e5"), bound to the scene's reward events.
class RewardedForRealParking : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardedForRealParking)
public:
    int reward = 0;                 ///< gold, times the store's gold rate
    int rewardPearl = 0;            ///< pearls, times the store's pearl rate
    engine::Ref<Marketing> market;  ///< the garage whose gold text is refreshed

    /// Pays the reward and refreshes the garage's gold text.
    void e5();
    /// The other hooks: each writes its name to the log.
    void LogHook(const std::string& name);
};

}  // namespace classic
