#pragma once

#include <vector>

#include "parkingjam/SwipeDirection.h"

namespace parkingjam {

class Level;

/// The tutorial of one level: which car to swipe which way, in order.
struct TutorialInfo {
    struct Step {
        int carId = 0;
        SwipeDirection direction = SwipeDirection::Top;
    };
    const Level* level = nullptr;
    std::vector<Step> steps;

    int StepsCount() const { return static_cast<int>(steps.size()); }
    /// The step at the index, or null.
    const Step* GetStep(int index) const;
};

/// The levels that teach their solution.
class TutorialDatabase {
public:
    std::vector<TutorialInfo> tutorials;
};

}  // namespace parkingjam
