#pragma once

#include <span>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

/// The name the menu loads free roam by.
extern const char* const kFreeModeSceneName;

/// A named point of the city that a drive reaches from the start or from another such point along open
/// road: the crossings ("CrossingA1" ... "CrossingE5", columns west to east, rows south to north).
struct CityPoint {
    std::string name;          ///< the object's name
    engine::Vector3 position;  ///< on the ground
};

/// The crossings of the city's road grid, in row order.
std::span<const CityPoint> FreeModeCrossings();

/// Fills the free-roam scene "FreeMode": the city ("Environment", off until the controller switches it on)
/// with its blocks, roads and named crossings; the six garage cars below "AllCars"; the mission givers below
/// "Mission"; the checkpoints, the parking spot and the distance panel of the missions; the minimap icons
/// below "Minimap"; the phone with the mission handler, the reward screen, the pause, loading, countdown and
/// remove-ads panels; and the controller with every reference filled in and the music on its object.
void BuildFreeModeScene(engine::Scene& scene);

}  // namespace content
