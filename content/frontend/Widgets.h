#pragma once

#include <string>

#include "engine/Arg.h"

namespace engine {
class Button;
class GameObject;
class Image;
class MonoBehaviour;
class Text;
}  // namespace engine

namespace content::widgets {

/// A new object below `parent`, shown or hidden.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true);
/// A root object with a screen canvas, sorted by `order`.
engine::GameObject& ScreenCanvas(engine::GameObject& root, int order = 0);
/// A panel: an object with a backdrop image.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, bool active = true);
/// A text label.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text);
/// An image; filled horizontally when `filled` (a bar whose fill amount shows a share).
engine::Image& Picture(engine::GameObject& parent, const std::string& name, bool filled = false);
/// A button with an image, calling `method` of `target` with `arg` when pressed.
engine::Button& ButtonTo(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, engine::Arg arg = {});
/// A button that only shows and hides panels (wired with ShowOnClick and HideOnClick).
engine::Button& PlainButton(engine::GameObject& parent, const std::string& name);
/// Makes a press of `button` show `panel` (the panel gets a PanelSwitch when it has none).
void ShowOnClick(engine::Button& button, engine::GameObject& panel);
/// Makes a press of `button` hide `panel`.
void HideOnClick(engine::Button& button, engine::GameObject& panel);

}  // namespace content::widgets
