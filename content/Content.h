#pragma once

namespace content {

/// Puts the game's scenes into the build order, in order: the first is where a run starts.
/// It replaces whatever build order there was, so calling it again gives the same order.
void RegisterScenes();

}  // namespace content
