#pragma once

namespace sdk {

/// What a looping tween does at the end of each loop.
enum class LoopType {
    Restart,      ///< starts again from its start value
    Yoyo,         ///< plays backwards to the start, then forwards again
    Incremental,  ///< goes on from where the loop ended, by the same change each loop
};

}  // namespace sdk
