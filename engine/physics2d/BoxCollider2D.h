#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A rectangle collider centred on its offset.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vector2& size) : size_(size) {}

    /// Full width and height in the local frame; negative values count as their size.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& value);

    void GetPieces(std::vector<Piece>& pieces) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
