#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world (the prize wheel's lamps and pegs), tinted by its colour.
///
/// Its local box follows the sprite: the sprite's rect in world units placed by its pivot, flat in z
/// (localBounds without a sprite).
class SpriteRenderer : public Renderer {
public:
    /// The picture drawn; may be null (nothing drawn).
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// The size drawn in world units: the sprite's size when it has one, else (1, 1).
    Vector2 size() const;
    Bounds drawnLocalBounds() const override;
};

}  // namespace engine
