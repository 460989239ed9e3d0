#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;

/// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The scene-wide look: fog, ambient light and sky. Data only; reset with the engine.
class RenderSettings {
public:
    static bool fog;
    static Color fogColor;
    static FogMode fogMode;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;
    static Color ambientLight;
    static float ambientIntensity;
    /// The sky's material; may be null.
    static std::shared_ptr<Material> skybox;

    /// Every setting back to its start value.
    static void Reset();
};

}  // namespace engine
