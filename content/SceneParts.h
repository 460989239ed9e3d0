#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/ui/Layout.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/vehicle/ControllerButton.h"

namespace engine {
class GameObject;
}
namespace parking {
class CustomCamera;
}

/// The pieces of the scenes' 3D worlds and driving screens that several scenes build alike.
namespace content::parts {

/// A new object below `parent`, hidden when not `active`: a part of a model or a point of a level. Unlike
/// ui::Child it takes no UI rectangle, even below a canvas.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, bool active = true);
/// A part (see Part) at `localPosition` in its parent's space.
engine::GameObject& Placed(engine::GameObject& parent, const std::string& name,
                           const engine::Vector3& localPosition);

/// A solid block below `parent`: a box collider of `size` whose centre lies at `localPosition`.
engine::GameObject& Solid(engine::GameObject& parent, const std::string& name,
                          const engine::Vector3& localPosition, const engine::Vector3& size);

/// The chase camera below a car: "CameraRig" with the chase behaviour following the car, and below it
/// "Camera", the main camera (seeing `farClipPlane` metres) with the audio listener. Only the car in play
/// is active, so only its camera is live.
parking::CustomCamera& ChaseRig(engine::GameObject& car, float farClipPlane);

/// One on-screen control of the vehicle package: a pedal, an arrow or the handbrake, and where it lies on
/// the screen (the next cell of its canvas's grid when no rectangle is given).
struct Pedal {
    const char* name;                  ///< "raceBtn", "reverseBtn", "LeftBtn", "RightBtn", "HandbrakeBtn"
    sdk::ControllerButton::Kind kind;  ///< what holding it down does
    std::optional<ui::Spot> at;        ///< its rectangle
};

/// The driving controls below `parent`, made in the order given (grid cells are taken in that order);
/// returns their objects in that order.
std::vector<engine::GameObject*> PedalHud(engine::GameObject& parent, std::span<const Pedal> pedals);

/// The side of a driving control laid out in the corners of the screen, pixels.
inline constexpr float kCornerPedalSide = 160.0f;
/// The driving controls in the bottom corners of `parent`, each kCornerPedalSide square: the left and right
/// arrows centred at the first two offsets from the bottom left corner, then the gas pedal, the brake and
/// the handbrake at the other three from the bottom right corner. Returns their objects in that order.
std::vector<engine::GameObject*> CornerPedalHud(engine::GameObject& parent,
                                                const std::array<engine::Vector2, 5>& offsets);

}  // namespace content::parts
