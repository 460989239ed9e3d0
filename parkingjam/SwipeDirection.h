#pragma once

namespace parkingjam {

/// The way a finger swipes, as the tutorial teaches it.
enum class SwipeDirection { Left = 0, Top = 1, Right = 2, Down = 3 };

}  // namespace parkingjam
