/*
 * Builds sprites, turning a relative pivot into pixels.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Must run before the move below, which empties the pointer.
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    // For a 64 by 32 rect, {0.5, 0.5} gives {32, 16}.
    sprite->pivot = {pivot.x * rect.width, pivot.y * rect.height};
    // NaN and infinity also become 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f;
    return sprite;
}

}  // namespace engine
