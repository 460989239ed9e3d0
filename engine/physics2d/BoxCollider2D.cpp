/*
 * Supplies the box's outline as one four-point piece and reports size changes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::GetPieces(std::vector<Piece>& pieces) const {
    // A negative size gives the same box, so the corners keep their counter-clockwise order.
    const float hx = 0.5f * std::fabs(size_.x);
    const float hy = 0.5f * std::fabs(size_.y);
    const Vector2 o = offset();
    Piece box;
    box.points = {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
    pieces.push_back(std::move(box));
}

}  // namespace engine
