#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// The reward wheel of the menu: a "SpinWheelButton" on `mainMenu` that shows the hidden full-screen
/// "FortuneWheelPanel", made below `canvas`, with the wheel, its 2D segments, pegs, pointer and lamps, its
/// settings, the hourly timer and the result panel.
void BuildWheelPanel(engine::GameObject& canvas, engine::GameObject& mainMenu);

}  // namespace content
