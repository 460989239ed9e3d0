/*
 * Holds the reward rows, finds them by level, scales them, and can rebuild them from a formula.
 */
#include "parking/AllLevelRewards.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace parking {

namespace {

// Nearest integer with ties to the even one, as the editor's rounding does (72.5 -> 72, 43.5 -> 44).
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The pointer leads into levelRewards, so rebuilding or growing the list leaves it dangling.
const LevelReward* AllLevelRewards::GetRewardsForLevel(int level) const {
    for (const LevelReward& reward : levelRewards)
        if (reward.level == level) return &reward;
    return nullptr;
}

int AllLevelRewards::CalculateRewardWithMultiplier(int baseCoins, int multiplier) {
    // Widened before multiplying: 2,000,000 × 2,000 is 4,000,000,000, beyond a 32-bit int, and is
    // clamped instead of overflowing.
    const long long product = static_cast<long long>(baseCoins) * multiplier;
    return engine::Mathf::ClampToInt(product);
}

LevelReward AllLevelRewards::MultipliedReward(const LevelReward& reward, int multiplier) {
    return {reward.level, CalculateRewardWithMultiplier(reward.bronzeCoins, multiplier),
            CalculateRewardWithMultiplier(reward.silverCoins, multiplier),
            CalculateRewardWithMultiplier(reward.goldCoins, multiplier)};
}

void AllLevelRewards::GenerateLevelRewards() {
    levelRewards.clear();
    for (int i = 1; i <= 20; ++i) levelRewards.push_back(RewardByFormula(i));
}

// Level 20 gives step 2, amount 4 × 72500 / 20 = 14500, and so bronze 7250, silver 4350 and gold
// 2900. The shares are taken from the rounded base and then rounded separately.
LevelReward AllLevelRewards::RewardByFormula(int level) {
    // Single precision throughout: the rows are what the editor's float arithmetic gives.
    const float step = static_cast<float>(level) / 10.0f;
    const float amount = step * step * 72500.0f / 20.0f;
    const int base = RoundHalfEven(amount);
    const float whole = static_cast<float>(base);
    return {level, RoundHalfEven(whole * 0.5f), RoundHalfEven(whole * 0.3f), RoundHalfEven(whole * 0.2f)};
}

}  // namespace parking
