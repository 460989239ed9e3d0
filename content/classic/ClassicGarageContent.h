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

/// Builds the classic garage panel below `parent`: the display platform, arrows, price box with its currency
/// icons, the statistic bars, the paint and texture choices and the garage itself with every field and button
/// wired. Returns the garage; the panel is left active.
classic::Marketing& BuildClassicGarage(engine::GameObject& parent);

}  // namespace content
