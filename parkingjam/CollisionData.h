#pragma once

#include "sdk/tween/Ease.h"

namespace parkingjam {

/// One stage of the tilt a bumped car or obstacle plays.
struct CollisionData {
    sdk::Ease easeFunction = sdk::Ease::Linear;
    float duration = 0.1f;  ///< seconds
    float offset = 0.0f;    ///< degrees of tilt for a unit bump
};

}  // namespace parkingjam
