#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

/// The shape of a light.
enum class LightType { Spot, Directional, Point, Area };
/// What shadows a light casts.
enum class LightShadows { None, Hard, Soft };

/// A light in the scene; headless it lights nothing, its settings are data for the game to read and change.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    /// Reach of a point or spot light in world units.
    float range = 10.0f;
    /// Cone angle of a spot light in degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    /// Darkness of the shadows, 0..1.
    float shadowStrength = 1.0f;
    /// The layers it lights, one bit per layer.
    int cullingMask = -1;
};

}  // namespace engine
