#pragma once

#include <string>

#include "content/ui/Layout.h"
#include "engine/Arg.h"

namespace engine {
class Button;
class GameObject;
class Image;
class MonoBehaviour;
class Text;
class UIEvent;
}  // namespace engine

/// The pieces every scene's screens are built of, as an editor's UI menu offers them. An object made below
/// a UI object spans it unless it is placed; a button takes the next cell of its canvas's grid unless it is
/// given a rectangle of its own (see Layout.h).
namespace content::ui {

/// A new object below `parent`, shown or hidden; it spans the parent when the parent is part of a UI.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true);
/// A root object with a screen canvas, sorted by `order`.
engine::GameObject& ScreenCanvas(engine::GameObject& root, int order = 0);

/// A panel over the whole of its parent whose backdrop takes every tap landing on it, so that nothing under
/// it can be pressed while it is up.
engine::GameObject& Cover(engine::GameObject& parent, const std::string& name, bool active = true);
/// A panel of its own rectangle whose backdrop takes the taps inside it.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, const Spot& at,
                        bool active = true);

/// The font size of a label, unless a scene's own style says otherwise.
inline constexpr int kLabelFontSize = 28;

/// A text label over the whole of its parent that lets taps through.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text);
/// A text label at `at` that lets taps through, written `fontSize` large.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    const Spot& at, int fontSize = kLabelFontSize);
/// A picture over the whole of its parent that lets taps through; filled horizontally when `filled` (a bar
/// whose fill amount shows a share).
engine::Image& Picture(engine::GameObject& parent, const std::string& name, bool filled = false);
/// A picture at `at` that lets taps through, filled horizontally when `filled`.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const Spot& at,
                       bool filled = false);
/// A mark over the whole of its parent (a selection, a highlight) that lets taps through, hidden until its
/// choice is made.
engine::GameObject& Mark(engine::GameObject& parent, const std::string& name);

/// A button in the next cell of its canvas's grid, calling `method` of `target` with `arg` when pressed.
engine::Button& ButtonTo(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, engine::Arg arg = {});
/// A button in the next cell of its canvas's grid that only does what is bound to it later (ShowOnClick,
/// HideOnClick, a behaviour on it).
engine::Button& PlainButton(engine::GameObject& parent, const std::string& name);
/// A button at `at`, calling `method` of `target` with `arg` when pressed (unbound without a target).
engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name, const Spot& at,
                         engine::MonoBehaviour* target = nullptr, const std::string& method = "",
                         engine::Arg arg = {});
/// Writes `caption` on the button, in a label "Text" over the whole of it; returns the button.
engine::Button& Captioned(engine::Button& button, const std::string& caption);
/// A button at `at` like ButtonAt with `caption` written on it (Captioned).
engine::Button& CaptionedButton(engine::GameObject& parent, const std::string& name,
                                const std::string& caption, const Spot& at,
                                engine::MonoBehaviour* target = nullptr, const std::string& method = "",
                                engine::Arg arg = {});

/// Makes `event` (a control's use, a notice) show `panel`, after the operations already bound to it (the
/// editor's SetActive binding: the panel gets a PanelSwitch when it has none).
void ShowOn(engine::UIEvent& event, engine::GameObject& panel);
/// Makes `event` hide `panel`, after the operations already bound to it.
void HideOn(engine::UIEvent& event, engine::GameObject& panel);
/// Makes a press of `button` show `panel`, after the operations already bound to it.
void ShowOnClick(engine::Button& button, engine::GameObject& panel);
/// Makes a press of `button` hide `panel`, after the operations already bound to it.
void HideOnClick(engine::Button& button, engine::GameObject& panel);

}  // namespace content::ui
