#pragma once

#include <string>

namespace content {

/// Puts the game's scenes into the build order, in order: the first is where a run starts.
/// It replaces whatever build order there was, so calling it again gives the same order.
void RegisterScenes();

/// For a run that starts in `scene` without the menu before it: leaves the screen as the way into that scene
/// would (the puzzle is entered in portrait).
void PrepareDirectStart(const std::string& scene);

}  // namespace content
