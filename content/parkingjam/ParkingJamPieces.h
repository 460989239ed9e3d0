#pragma once

#include <string>

#include "engine/Prefab.h"

// The puzzle's piece templates: the cars of a car skin, the obstacles of an environment skin and the coin of
// the win's rain.
namespace content::jam {

/// A car `length` cells long of the named skin, with its motion settings.
engine::Prefab CarTemplate(const std::string& skin, int length, float acceleration, float maxSpeed);
/// A cone that tilts when a car hits it.
engine::Prefab ConeTemplate(const std::string& skin);
/// A bollard that rises out of its cell and sinks back, on a loop; it never rises into a car.
engine::Prefab BollardTemplate(const std::string& skin);
/// A coin of the win's rain.
engine::Prefab CoinTemplate();

}  // namespace content::jam
