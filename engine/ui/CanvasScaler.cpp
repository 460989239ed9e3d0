/*
 * Computes pixels per canvas unit from the screen and the chosen mode, passing computed factors
 * through Positive so that an unusable one becomes 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"

namespace engine {

namespace {
float Positive(float value) {
    return std::isfinite(value) && value > 1e-4f ? value : 1.0f;
}
}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
    switch (uiScaleMode) {
        case ScaleMode::ScaleWithScreenSize: {
            // The negated comparisons also catch NaN, which a plain "<= 0" would let through.
            if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
            const float byWidth = static_cast<float>(Screen::width()) / referenceResolution.x;
            const float byHeight = static_cast<float>(Screen::height()) / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::Expand:
                    return Positive(std::min(byWidth, byHeight));
                case ScreenMatchMode::Shrink:
                    return Positive(std::max(byWidth, byHeight));
                case ScreenMatchMode::MatchWidthOrHeight:
                default: {
                    // Blending in log space keeps a match of 0.5 fair to both axes.
                    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                    // With 800x600 as reference, a 1600x300 screen gives factors 2 and 0.5; at a
                    // match of 0.5 their logarithms 1 and -1 cancel to a scale of 1, where a plain
                    // average gives 1.25.
                    const float logScale = std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t;
                    return Positive(std::exp2(logScale));
                }
            }
        }
        case ScaleMode::ConstantPhysicalSize:
            // The inner Positive keeps the divisor above zero; 192 dpi over 96 gives 2.
            return Positive(Screen::dpi / Positive(defaultSpriteDPI));
        case ScaleMode::ConstantPixelSize:
        default:
            return Positive(scaleFactor);
    }
}

}  // namespace engine
