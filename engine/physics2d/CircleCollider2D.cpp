/*
 * Gives the physics code a single circle piece at the collider's offset; a radius of -2 is stored
 * as given but handed out as 2.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::GetPieces(std::vector<Piece>& pieces) const {
    Piece circle;
    circle.circle = true;
    circle.center = offset();
    circle.radius = std::fabs(radius_);
    pieces.push_back(std::move(circle));
}

}  // namespace engine
