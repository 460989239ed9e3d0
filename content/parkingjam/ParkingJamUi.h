#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class MonoBehaviour;
class RectTransform;
class Text;
}  // namespace engine

// Building blocks of the puzzle scene and its templates: objects placed under a parent, and UI rectangles,
// full-screen panels, labels and buttons, each with a screen rectangle of its own for taps.
namespace content::jam {

/// A child object, hidden when not `active`.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true);
/// A child object at a local position.
engine::GameObject& Placed(engine::GameObject& parent, const std::string& name,
                           const engine::Vector3& position);
/// A UI rectangle at an anchor point of its parent, or stretched over it when `stretch`.
engine::RectTransform* Rect(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 size,
                            bool stretch = false);
/// A full-screen panel whose backdrop takes the taps that land on it.
engine::GameObject& Cover(engine::GameObject& parent, const std::string& name, bool active);
/// A text that lets taps through.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 anchor, engine::Vector2 size = {600.0f, 80.0f});
/// A button calling `method` of `target` with `arg`.
engine::Button* ButtonTo(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, engine::Vector2 anchor,
                         engine::Vector2 size = {360.0f, 140.0f}, bool active = true, engine::Arg arg = {});

}  // namespace content::jam
