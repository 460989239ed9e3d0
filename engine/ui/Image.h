#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// A UI picture showing a sprite, tinted by its colour; a filled image shows only the part its fill amount
/// says.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// The picture; null shows a plain rectangle of the colour.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;  ///< how the sprite covers the rectangle; Filled honours fillAmount
    FillMethod fillMethod = FillMethod::Radial360;  ///< the way a filled image grows
    /// The edge or corner the fill starts from (0 = left, bottom or the first corner, per method).
    int fillOrigin = 0;
    bool fillClockwise = true;    ///< the turn of a radial fill
    bool preserveAspect = false;  ///< keeps the sprite's proportions inside the rectangle

    /// The share shown when filled, 0..1.
    float fillAmount() const { return fillAmount_; }
    /// Sets the share shown, clamped to 0..1 (a value that is not a number reads as 0).
    void SetFillAmount(float value);
    /// Makes the rectangle the sprite's size in canvas units (nothing without a sprite).
    void SetNativeSize();

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
