#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

/// Where the scenes' UI objects lie on the screen, as an editor's layout would have them.
///
/// A tap reaches a button through the UI's hit test, so every button needs a rectangle of its own: containers
/// and panels span their parent, and a button either takes the next free cell of a grid over its canvas or is
/// placed at a rectangle of its own, so that no two buttons of a screen overlap and a panel opened over
/// others covers what lies under it.
namespace content::ui {

/// A rectangle of `size` pixels whose centre lies `offset` pixels from the `anchor` point of the parent's
/// rectangle (0..1 on each axis: (0, 0) lower left, (1, 1) upper right).
struct Spot {
    engine::Vector2 anchor;
    engine::Vector2 offset;
    engine::Vector2 size;
};

/// A rectangle of `size` pixels centred `offset` pixels from the centre of the parent's rectangle.
Spot Centred(engine::Vector2 offset, engine::Vector2 size);

/// A rectangle of `size` pixels centred on the `anchor` point of the parent's rectangle.
Spot OnAnchor(engine::Vector2 anchor, engine::Vector2 size);

/// Spans the parent's rectangle (containers, panels, and what is drawn on a button).
void Stretch(engine::GameObject& object);
/// Lays the object's rectangle out at `at`.
void Place(engine::GameObject& object, const Spot& at);
/// Gives a button the next free cell of its canvas's grid; its parent should span the canvas.
void PlaceInGrid(engine::GameObject& button);
/// For an object made below `parent`: it spans the parent when the parent is part of a UI.
void FitToParent(engine::GameObject& object, const engine::GameObject& parent);
/// Turns off hits on what only decorates (labels, icons): the tap goes to what lies beneath.
void Decorative(engine::GameObject& object);

}  // namespace content::ui
