#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A circle collider centred on its offset; the larger of the x and y scales stretches it.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float value);

    void GetPieces(std::vector<Piece>& pieces) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
