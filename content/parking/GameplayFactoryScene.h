#pragma once

#include <span>

#include "common/GameFacts.h"
#include "sdk/vehicle/CarBuilder.h"

namespace engine {
class Scene;
}

namespace content {

/// One parking level as the layout table gives it. Every level starts from the same start marker at the
/// origin, facing +z; the bay is placed relative to it.
struct LevelLayout {
    int number;     ///< the level number, 1 to 29
    float bayX;     ///< bay centre, metres to the right of the start
    float bayZ;     ///< bay centre, metres ahead of the start
    float heading;  ///< the bay's heading in degrees (0: the car parks facing +z)
    float slack;    ///< metres of room the bay leaves around the largest car, in width and in length
};

/// One garage car as the scenes build it: its object name and the vehicle package's measures.
struct CarModel {
    const char* name;                  ///< "Car1" ... "Car6"
    sdk::CarBuilder::Options options;  ///< mass, body and wheel layout
};

/// The six garage cars, in garage order ("selected_car" 0 to 5).
std::span<const CarModel, GameFacts::kGarageCars> GarageCarModels();

/// The 29 levels of the factory scene, in level order.
std::span<const LevelLayout, GameFacts::kParkingLevels> GameplayFactoryLayouts();

/// Fills the simple-parking scene "Gameplay_Factory": the shared factory floor, the 29 levels ("Level1" ...
/// "Level29", each with its "StartPoint", its "Bay" and its "Barrier1" ... "Barrier4"), the six garage cars
/// ("Car1" ... "Car6", each with its judge and chase camera), the HUD and panels of the level, the gear
/// toggle, the hints, the props with their hit-effect pool and the controller with every reference filled in.
void BuildGameplayFactory(engine::Scene& scene);

}  // namespace content
