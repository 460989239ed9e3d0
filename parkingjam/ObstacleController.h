#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "parkingjam/ObstacleData.h"
#include "sdk/tween/Ease.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace parkingjam {

class ObstacleCollisionAnimation;
class ObstacleCollisionParticle;

/// One waypoint of a moving obstacle.
struct MovementData {
    sdk::Ease easeFunction = sdk::Ease::InOutSine;
    float duration = 1.0f;
    engine::Vector3 position;    ///< local target of the moving part
    bool isInteractable = true;  ///< whether the blocking collider is on at this waypoint
};

/// An obstacle of the grid: it tilts when a car hits it, and a moving one runs its waypoints in a loop.
class ObstacleController : public engine::MonoBehaviour {
    ENGINE_METHODS(ObstacleController)
public:
    engine::Transform* collidablePart = nullptr;
    ObstacleCollisionAnimation* collisionAnimation = nullptr;
    ObstacleCollisionParticle* collisionParticle = nullptr;
    bool isMoving = false;
    engine::Transform* movablePart = nullptr;
    engine::BoxCollider* blockingCollider = nullptr;
    std::vector<MovementData> movementData;
    engine::Vector3 offset;

    bool IsTilting() const { return isTilting_; }
    void SetTilting(bool value) { isTilting_ = value; }
    const ObstacleData& Data() const { return data_; }
    /// True while the moving loop holds back from a waypoint because a car is in the way.
    bool IsWaitingForCar() const { return waitingForCar_; }

    void Init(const ObstacleData& data);
    /// A car hit it going `direction`.
    void Collide(const engine::Vector3& direction);
    void Disable();
    /// The reaction angle of a hit along the direction: 90 along +x, 270 along -x, 0 along +z, else 180.
    static float ReactionAngle(const engine::Vector3& direction);
    /// The animator trigger for a hit at that angle relative to the obstacle's yaw (none: empty).
    static const char* TriggerFor(float relativeAngle);

private:
    engine::Routine MoveLoop();
    engine::Routine Tilt(float xRotation, float zRotation, float yaw);
    bool CarInTheWay() const;

    ObstacleData data_;
    bool isTilting_ = false;
    bool waitingForCar_ = false;
};

}  // namespace parkingjam
