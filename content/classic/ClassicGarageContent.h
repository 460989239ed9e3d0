#pragma once

namespace engine {
class GameObject;
}
namespace classic {
class Marketing;
}

namespace content {

/// Registers the model template of every classic vehicle under its catalogue identifier.
void RegisterClassicGarageContent();

/// Builds the classic garage panel "Garage" below `parent`, laid out for the classic menu's screen: the
/// display platform, arrows, the row of controls with their captions, price box with its currency icons, the
/// not-enough-money notice, the statistic bars, the paint and texture choices, the note over the first
/// vehicle, and the garage itself with every field and button wired. Returns the garage; the panel is left
/// active.
classic::Marketing& BuildClassicGarage(engine::GameObject& parent);

}  // namespace content
