#include "parking/LevelReward.h"

#include <algorithm>
#include <climits>

namespace parking {

int LevelReward::Total() const {
    const long long sum = static_cast<long long>(bronzeCoins) + silverCoins + goldCoins;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace parking
