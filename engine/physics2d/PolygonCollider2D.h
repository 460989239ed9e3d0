#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A collider made of one or more closed outlines (paths); each may be concave, in either winding.
class PolygonCollider2D : public Collider2D {
public:
    /// A unit square around the origin.
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vector2> points);

    /// The outline of path 0.
    const std::vector<Vector2>& points() const;
    /// Replaces path 0 (making it the only path when there was none).
    void SetPoints(std::vector<Vector2> points);
    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Keeps that many paths, adding empty ones; a negative count keeps none.
    void SetPathCount(int count);
    /// The outline of path `index`; empty for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    /// Replaces path `index`, adding paths up to it; a negative index changes nothing.
    void SetPath(int index, std::vector<Vector2> points);
    /// Points over every path.
    int GetTotalPointCount() const;

    void GetPieces(std::vector<Piece>& pieces) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
    mutable std::vector<Piece> pieces_;  // the outlines cut into convex parts, rebuilt after a change
    mutable bool piecesValid_ = false;
};

}  // namespace engine
