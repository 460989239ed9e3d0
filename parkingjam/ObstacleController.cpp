/*
 * Places an obstacle on the grid, runs its optional waypoint loop and plays its reaction to a
 * car's hit. Init stores the data and starts the loop, which moves the part and switches the
 * blocking collider, holding back while a car overlaps it. Collide raises the tilting flag, fires
 * the animator and particle, and starts Tilt, which lowers the flag once the animation is over.
 */
#include "parkingjam/ObstacleController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "parkingjam/GridPlacement.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/Obstacle.h"
#include "parkingjam/ObstacleCollisionAnimation.h"
#include "parkingjam/ObstacleCollisionParticle.h"
#include "parkingjam/PieceTilt.h"
#include "parkingjam/PuzzleLayers.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

namespace {
constexpr float kCarCheckPeriod = 0.1f;
}  // namespace

void ObstacleController::Methods(engine::MethodTable<ObstacleController>&) {}

void ObstacleController::Init(const ObstacleData& data) {
    data_ = data;
    const Level* level = LevelController::CurrentLevel;
    // A missing kind counts as a single cell, and a missing level as a grid of height 0.
    const Vector2Int size = data.obstacle ? data.obstacle->size : Vector2Int{1, 1};
    offset = GridPlacement::Place(transform(), size, data.position, data.angle, level ? level->size.y : 0);
    // isMoving is read here, so it has to be set before Init for the loop to start.
    if (isMoving) StartCoroutine(MoveLoop());
    isTilting_ = false;
}

bool ObstacleController::CarInTheWay() const {
    if (!engine::IsAlive(blockingCollider)) return false;
    const engine::Vector3 half = blockingCollider->size * 0.5f;
    const engine::Vector3 centre = transform()->position() + blockingCollider->center;
    // OverlapBox takes half extents, hence the halved size, and a layer mask: 1 << 8 is 256, which
    // leaves only the car layer to be found.
    const auto found =
        engine::Physics::OverlapBox(centre, half, transform()->rotation(), 1 << PuzzleLayers::kCar);
    return !found.empty();
}

engine::Routine ObstacleController::MoveLoop() {
    // An empty list has to end the routine: with no waypoint there is no co_await, and the loop
    // would spin without giving the frame back.
    while (isActiveAndEnabled() && !movementData.empty()) {
        for (const MovementData& point : movementData) {
            if (!isActiveAndEnabled()) co_return;
            // Only a collider going from off to on needs the check; one that is already on, or
            // stays off, closes onto nothing new.
            if (engine::IsAlive(blockingCollider) && !blockingCollider->enabled() && point.isInteractable) {
                // Never close onto a car: wait until the way is clear.
                while (CarInTheWay()) {
                    waitingForCar_ = true;
                    co_await engine::WaitForSeconds(kCarCheckPeriod);
                }
                waitingForCar_ = false;
            }
            if (engine::IsAlive(movablePart))
                sdk::Tweens::LocalMove(movablePart, point.position, point.duration)
                    ->SetEase(point.easeFunction);
            // The collider switches as the move starts, not on arrival; the wait of the same
            // duration then keeps the next waypoint from starting early.
            if (engine::IsAlive(blockingCollider)) blockingCollider->SetEnabled(point.isInteractable);
            co_await engine::WaitForSeconds(point.duration);
        }
    }
}

// x is tested before z, so a diagonal (0.7, 0, 0.7) gives 90, and a zero direction falls through
// to 180.
float ObstacleController::ReactionAngle(const engine::Vector3& direction) {
    if (direction.x > 0.5f) return 90.0f;
    if (direction.x < -0.5f) return 270.0f;
    if (direction.z > 0.5f) return 0.0f;
    return 180.0f;
}

const char* ObstacleController::TriggerFor(float relativeAngle) {
    float phi = std::fmod(relativeAngle, 360.0f);
    // fmod keeps the sign of its input: a hit along +z (0) on an obstacle with yaw 90 comes in as
    // -90 and becomes 270.
    if (phi < 0.0f) phi += 360.0f;
    const engine::Vector3 v = engine::Quaternion::Euler(0.0f, phi, 0.0f) * engine::Vector3(0.0f, 0.0f, -1.0f);
    // The tolerance is on the squared distance, about 0.00001 in length, so only quarter turns
    // match; 45 degrees ends in the empty string.
    auto near = [&](const engine::Vector3& axis) { return (v - axis).sqrMagnitude() < 1e-10f; };
    if (near({0.0f, 0.0f, -1.0f})) return "Collided 180 Degrees Trigger";
    if (near({-1.0f, 0.0f, 0.0f})) return "Collided 90 Degrees Trigger";
    if (near({0.0f, 0.0f, 1.0f})) return "Collided Trigger";
    if (near({1.0f, 0.0f, 0.0f})) return "Collided 270 Degrees Trigger";
    return "";
}

void ObstacleController::Collide(const engine::Vector3& direction) {
    isTilting_ = true;
    const float yaw = transform()->eulerAngles().y;
    int a = 0, b = 0;
    // The half turn goes into the signs here and into the axis passed to Tilt below, so the two
    // have to change together.
    MovableController::TiltSigns(yaw + 180.0f, a, b);
    const float reaction = ReactionAngle(direction);
    if (collisionAnimation && engine::IsAlive(collisionAnimation->animator)) {
        const char* trigger = TriggerFor(reaction - yaw);
        if (*trigger) collisionAnimation->animator->SetTrigger(trigger);
    }
    if (collisionParticle && engine::IsAlive(collisionParticle->particle)) {
        if (collisionParticle->changeRotation)
            collisionParticle->particle->transform()->SetEulerAngles(engine::Vector3(0.0f, reaction, 0.0f) +
                                                                     collisionParticle->initialRotation);
        collisionParticle->particle->Play();
    }
    StartCoroutine(
        Tilt(direction.z * static_cast<float>(a), direction.x * static_cast<float>(b), yaw + 180.0f));
}

engine::Routine ObstacleController::Tilt(float xRotation, float zRotation, float yaw) {
    // Play returns early when the part or the configuration is missing, and the flag is still
    // lowered then.
    co_await PieceTilt::Play(collidablePart, xRotation, zRotation, yaw, engine::Vector3::zero());
    isTilting_ = false;
}

void ObstacleController::Disable() {
    isTilting_ = false;
    waitingForCar_ = false;
    // Stopping the coroutines keeps Tilt and MoveLoop from reaching the lines that lower their
    // flags, so both are cleared by hand above.
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

}  // namespace parkingjam
