#pragma once

#include <vector>

#include "tests/support/TestWorld.h"

namespace testing_support {

/// The benchmarks' physics load: a floor, 25 boxes resting on it in a grid and 25 boxes in columns above,
/// which fall and are lifted back up by Lift.
class BoxLevel {
public:
    BoxLevel(TestWorld& world, float floorSize);
    /// Puts the falling boxes back above the floor, at rest.
    void Lift();

private:
    std::vector<engine::GameObject*> falling_;
};

}  // namespace testing_support
