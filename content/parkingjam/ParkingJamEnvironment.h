#pragma once

#include <string>

#include "engine/Prefab.h"

// The environment template of a lot: borders, roads with their end points, parking pieces, the start and win
// panels and the props beside the grid.
namespace content::jam {

/// The environment of the named lot.
engine::Prefab EnvironmentTemplate(const std::string& name);

}  // namespace content::jam
