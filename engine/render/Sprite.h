#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A picture cut from a texture: the area of the texture it shows and its pivot. A sprite may stand without a
/// texture (a scene's placeholder), keeping only its size.
class Sprite {
public:
    std::string name;
    /// The texture it is cut from; may be null.
    std::shared_ptr<Texture2D> texture;
    /// The area of the texture, in pixels.
    Rect rect;
    /// The pivot in pixels from the rect's lower left corner.
    Vector2 pivot;
    /// How many pixels make one world unit.
    float pixelsPerUnit = 100.0f;

    /// The area of the texture actually used (the whole rect: sprites are never packed here).
    Rect textureRect() const { return rect; }

    /// A sprite showing `rect` of `texture` with a pivot given in 0..1 of the rect; named after the texture.
    /// A pixels-per-unit of zero or less becomes 100.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
};

}  // namespace engine
