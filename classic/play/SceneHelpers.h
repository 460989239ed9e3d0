#pragma once

#include <string>

#include "common/SceneUi.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace classic {

/// Switches every direct child of `parent` on or off.
void ShowChildren(engine::GameObject& parent, bool on);
using SceneUi::SetShown;
using SceneUi::SetText;
/// Writes the first UI text on the object; an object without one is left alone.
void SetTextOn(engine::GameObject* object, const std::string& value);
/// Moves a loading bar on by the load's progress, up to full (a missing bar stands full), writes its
/// percentage and returns the fill.
float AdvanceLoadingBar(engine::Image* bar, engine::Text* percent, float progress);
/// The gold table's entry for a catalogue position, or 0 where the table has none (the fun maps, ids not in
/// the catalogue).
int LevelRewardAt(int levelIndex);
/// The level being played: the stored "LoadingLevel".
std::string LoadingLevel();

}  // namespace classic
