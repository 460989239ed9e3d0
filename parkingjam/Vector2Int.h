#pragma once

namespace parkingjam {

/// A pair of ints: a grid cell (x column, y row) or a footprint (x width, y length) in cells.
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
    auto operator<=>(const Vector2Int&) const = default;
};

}  // namespace parkingjam
