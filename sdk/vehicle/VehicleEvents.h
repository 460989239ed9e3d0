#pragma once

#include "engine/Event.h"

namespace engine {
class Collision;
class PointerEventData;
}  // namespace engine

namespace sdk {

class CarController;

/// The package's callbacks into the game. Subscribers that live in a scene must leave when they are
/// switched off; the lists are emptied when the engine's statics are reset.
class VehicleEvents {
public:
    /// Every collision that the player's vehicle starts, raised before the car's own collision handling.
    static engine::Event<CarController*, const engine::Collision&> playerCollision;
    /// Every drag over the camera-drag area, with the pointer's move since the previous one.
    static engine::Event<engine::PointerEventData&> cameraDrag;
    /// The player got into that vehicle.
    static engine::Event<CarController*> playerEnteredVehicle;
    /// The player got out of that vehicle.
    static engine::Event<CarController*> playerExitedVehicle;
};

}  // namespace sdk
