#pragma once

namespace parkingjam {

/// The physics layers of the puzzle's pieces: the scene puts its pieces on them and the code casts and
/// filters by them, so both read them from here.
struct PuzzleLayers {
    static constexpr int kCar = 8;
    static constexpr int kObstacle = 9;
    static constexpr int kWorldButton = 10;
    static constexpr int kProp = 13;
    static constexpr int kRoad = 14;
};

}  // namespace parkingjam
