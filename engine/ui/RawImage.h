#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A UI picture showing a whole texture (a downloaded image), tinted by its colour.
class RawImage : public Graphic {
public:
    /// The picture; null shows a plain rectangle of the colour.
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, in 0..1 units.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Makes the rectangle the texture's size in pixels (nothing without a texture).
    void SetNativeSize();
};

}  // namespace engine
