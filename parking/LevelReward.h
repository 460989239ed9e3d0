#pragma once

namespace parking {

/// One row of the level reward table: the level (or mission) it answers for and its three coin amounts.
struct LevelReward {
    int level = 0;        ///< 1-based level or mission number
    int bronzeCoins = 0;  ///< first amount
    int silverCoins = 0;  ///< second amount
    int goldCoins = 0;    ///< third amount

    /// The three amounts added up (saturating, so an edited table cannot overflow).
    int Total() const;
};

}  // namespace parking
