#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Sets how large a canvas's units are on the screen, so that a layout made for one resolution fits others.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The resolution the layout was made for (ScaleWithScreenSize).
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height, values between blend the two (logarithmically).
    float matchWidthOrHeight = 0.0f;
    /// The factor of ConstantPixelSize.
    float scaleFactor = 1.0f;
    /// The dpi that counts as one pixel per unit in ConstantPhysicalSize.
    float defaultSpriteDPI = 96.0f;
    /// Sprite pixels per canvas unit, for native sizes.
    float referencePixelsPerUnit = 100.0f;

    /// Pixels per canvas unit for the current screen; always positive.
    float ComputeScaleFactor() const;
};

}  // namespace engine
