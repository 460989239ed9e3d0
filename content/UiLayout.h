#pragma once

namespace engine {
class GameObject;
}

/// Where the scenes' UI objects lie on the screen, as an editor's layout would have them.
///
/// A tap reaches a button through the UI's hit test, so every button needs a rectangle of its own: the
/// containers and panels span their parent, and each button takes the next free cell of a grid over its
/// canvas, so that no two buttons of a canvas overlap and a panel opened over others covers what lies under
/// it.
namespace content::ui_layout {

/// Spans the parent's rectangle (containers, panels, and what is drawn on a button).
void Stretch(engine::GameObject& object);
/// Gives a button the next free cell of its canvas's grid; its parent should span the canvas.
void PlaceButton(engine::GameObject& button);
/// For an object made below `parent`: it spans the parent when the parent is part of a UI.
void FitToParent(engine::GameObject& object, const engine::GameObject& parent);
/// Turns off hits on what only decorates (labels, icons): the tap goes to what lies beneath.
void Decorative(engine::GameObject& object);

}  // namespace content::ui_layout
