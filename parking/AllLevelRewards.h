#pragma once

#include <vector>

#include "parking/LevelReward.h"

namespace parking {

/// The per-level reward table asset that the level controllers share; an ordered list whose lookup takes the
/// first match.
class AllLevelRewards {
public:
    /// The rows, in the order the asset holds them; numbers need be neither unique nor sorted.
    std::vector<LevelReward> levelRewards;

    /// The first row for that level number, or null when none answers for it.
    const LevelReward* GetRewardsForLevel(int level) const;
    /// baseCoins times multiplier (saturating).
    static int CalculateRewardWithMultiplier(int baseCoins, int multiplier);
    /// The row with each of its three amounts times multiplier (saturating): what a multiplier offer pays.
    static LevelReward MultipliedReward(const LevelReward& reward, int multiplier);
    /// Replaces the rows with the 20 that the table's formula makes (levels 1 to 20).
    void GenerateLevelRewards();
    /// The row the table's formula makes for a level: base (level / 10)² × 72500 / 20, split 50/30/20.
    static LevelReward RewardByFormula(int level);
};

}  // namespace parking
