#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class MonoBehaviour;
class Text;
}  // namespace engine

// Layout helpers of the classic scenes: every control gets its own screen rectangle, so that a tap lands on
// the control a player sees there, and full-screen panels take the taps of whatever lies below them.
namespace content::classic_ui {

/// A rectangle of `size` pixels whose centre lies `offset` pixels from the `anchor` point of its parent
/// (0..1 on each axis: (0, 0) lower left, (1, 1) upper right).
void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
/// Makes the object's rectangle cover its parent's.
void Stretch(engine::GameObject& object);
/// A root object with a screen canvas sorted by `order`.
engine::GameObject& Canvas(engine::GameObject& root, int order);
/// A full-screen panel with a backdrop that takes the taps beneath it.
engine::GameObject& Screen(engine::GameObject& parent, const std::string& name, bool active = true);
/// A text that lets taps through, placed like Place.
engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                      engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size = {400.0f, 60.0f});
/// A button calling `method` of `target` with `arg` (unbound without a target), placed like Place, with its
/// caption as a child "Text".
engine::Button& Tap(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                    const std::string& method, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Arg arg = {}, engine::Vector2 size = {220.0f, 90.0f});

}  // namespace content::classic_ui
