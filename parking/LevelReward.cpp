/*
 * Sums the three amounts in 64 bits before clamping, since an int sum could overflow first.
 */
#include "parking/LevelReward.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace parking {

int LevelReward::Total() const {
    const long long sum = static_cast<long long>(bronzeCoins) + silverCoins + goldCoins;
    return engine::Mathf::ClampToInt(sum);
}

}  // namespace parking
