#pragma once

#include <string>

#include "content/ui/Widgets.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The look of the puzzle's screens and panels, shared by the scene and its lot templates.
namespace content::jam {

/// The font size of the puzzle's texts.
inline constexpr int kFontSize = 48;
/// The rectangle of a text of the puzzle's screens, unless it says otherwise.
inline const engine::Vector2 kLabelSize{600.0f, 80.0f};

/// A text of the puzzle's screens centred on the `anchor` point of its parent (a label of the shared UI in
/// the puzzle's font size).
inline engine::Text& PuzzleText(engine::GameObject& parent, const std::string& name, const std::string& text,
                                engine::Vector2 anchor, engine::Vector2 size = kLabelSize) {
    return ui::Label(parent, name, text, ui::OnAnchor(anchor, size), kFontSize);
}

}  // namespace content::jam
