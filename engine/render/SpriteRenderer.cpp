#include "engine/render/SpriteRenderer.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return {1.0f, 1.0f};
    return {sprite->rect.width / sprite->pixelsPerUnit, sprite->rect.height / sprite->pixelsPerUnit};
}

Bounds SpriteRenderer::drawnLocalBounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return localBounds;
    // The pivot sits at the object's origin; the rect extends from it by the pivot's offsets.
    const float ppu = sprite->pixelsPerUnit;
    const Vector3 center{(sprite->rect.width * 0.5f - sprite->pivot.x) / ppu,
                         (sprite->rect.height * 0.5f - sprite->pivot.y) / ppu, 0.0f};
    return Bounds(center, Vector3(sprite->rect.width / ppu, sprite->rect.height / ppu, 0.0f));
}

}  // namespace engine
