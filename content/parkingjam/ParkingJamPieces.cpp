/*
 * Builds the prefabs of the puzzle's pieces. Each function does little more than name a prefab and
 * hand it a lambda, which puts colliders, controllers and visuals on the root it is given and
 * links them through the controllers' pointers. Cars, cones and bollards share one collider height
 * and leave the same margin in a cell, so changing the constants alters what touches what for all
 * three. The coin stands apart: its motion is left to physics.
 */
#include "content/parkingjam/ParkingJamPieces.h"

#include <memory>

#include "content/SceneParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "parkingjam/Coin.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/ObstacleCollisionParticle.h"
#include "parkingjam/ObstacleController.h"
#include "parkingjam/PuzzleLayers.h"

namespace content::jam {

namespace {

using engine::GameObject;
using engine::Vector3;

// Car colliders leave a tenth of a cell free on every side, so that neighbours never touch at rest and a
// slide always meets what it runs into as a new contact.
constexpr float kCarWidth = 0.8f;
constexpr float kCarHeight = 0.8f;
// The sum of both ends, a tenth each: a car 2 cells long gets a collider 1.8 long, a car of 3
// cells one of 2.8.
constexpr float kCarGap = 0.2f;
constexpr float kObstacleSize = 0.8f;

}  // namespace

// The lambda holds copies of the settings and the name, so the prefab stays usable after the
// caller's arguments are gone. The name tells skin and length apart: length 2 gives the skin's
// name followed by "Car1x2".
engine::Prefab CarTemplate(const std::string& skin, int length, float acceleration, float maxSpeed) {
    const std::string name = skin + "Car1x" + std::to_string(length);
    return engine::Prefab(name, [length, acceleration, maxSpeed, name](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kCar;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // With every axis frozen, contacts cannot push or turn the car off its line of cells.
        body->constraints = engine::RigidbodyConstraints::FreezeAll;
        // The centre lies at 0.1 + 0.4 = 0.5, so the box spans heights 0.1 to 0.9 and stays clear
        // of the ground.
        root.AddComponent<engine::BoxCollider>(
            Vector3{kCarWidth, kCarHeight, static_cast<float>(length) - kCarGap},
            Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        auto* car = root.AddComponent<parkingjam::MovableController>();
        car->acceleration = acceleration;
        car->maxSpeed = maxSpeed;
        GameObject& shell = parts::Part(root, "collidablePart");
        auto* renderer = shell.AddComponent<engine::MeshRenderer>();
        // Unlike the collider, the bounds cover the full cells along z: 3 rather than 2.8 for a
        // car of 3 cells.
        renderer->localBounds =
            engine::Bounds({0.0f, 0.5f, 0.0f}, {kCarWidth, kCarHeight, static_cast<float>(length)});
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, "PuzzleCar"));
        car->movableRenderer = renderer;
        car->collidablePart = shell.transform();
        // The car faces +z: exhaust sits at the rear end and loops, the hit effect at the front
        // end and plays once. For length 2 they are at z = -1 and z = 1.
        auto* exhaust =
            parts::Placed(root, "exhaustParticle", {0.0f, 0.2f, -0.5f * static_cast<float>(length)})
                .AddComponent<engine::ParticleSystem>();
        exhaust->main.loop = true;
        car->exhaustParticle = exhaust;
        auto* hit = parts::Placed(root, "hitParticle", {0.0f, 0.4f, 0.5f * static_cast<float>(length)})
                        .AddComponent<engine::ParticleSystem>();
        hit->main.loop = false;
        car->hitParticle = hit;
    });
}

engine::Prefab ConeTemplate(const std::string& skin) {
    return engine::Prefab(skin + "Cone", [](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kObstacle;
        // The collider is on the root and the mesh on a child, so moving or tilting the child
        // leaves the blocked space unchanged.
        root.AddComponent<engine::BoxCollider>(Vector3{kObstacleSize, kCarHeight, kObstacleSize},
                                               Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        auto* obstacle = root.AddComponent<parkingjam::ObstacleController>();
        GameObject& shell = parts::Part(root, "collidablePart");
        shell.AddComponent<engine::MeshRenderer>();
        obstacle->collidablePart = shell.transform();
        auto* puff = root.AddComponent<parkingjam::ObstacleCollisionParticle>();
        puff->particle = parts::Part(root, "particle").AddComponent<engine::ParticleSystem>();
        puff->changeRotation = true;
        obstacle->collisionParticle = puff;
    });
}

engine::Prefab BollardTemplate(const std::string& skin) {
    return engine::Prefab(skin + "Bollard", [](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kObstacle;
        auto* obstacle = root.AddComponent<parkingjam::ObstacleController>();
        GameObject& post = parts::Part(root, "movablePart");
        // The collider is on the post, not the root, so that it travels with it. A layer is not
        // inherited from the parent, hence it is set here again.
        post.layer = parkingjam::PuzzleLayers::kObstacle;
        auto* blocking = post.AddComponent<engine::BoxCollider>(
            Vector3{kObstacleSize, kCarHeight, kObstacleSize}, Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        post.AddComponent<engine::MeshRenderer>();
        obstacle->isMoving = true;
        obstacle->movablePart = post.transform();
        obstacle->blockingCollider = blocking;
        obstacle->collidablePart = post.transform();
        // Up at height 0 the collider spans 0.1 to 0.9; one unit down it spans -0.9 to -0.1,
        // wholly below the cell's surface.
        obstacle->movementData = {
            {sdk::Ease::OutQuad, 1.5f, {0.0f, 0.0f, 0.0f}, true},
            {sdk::Ease::InQuad, 1.5f, {0.0f, -1.0f, 0.0f}, false},
        };
    });
}

engine::Prefab CoinTemplate() {
    return engine::Prefab("Coin", [](GameObject& root) {
        root.layer = parkingjam::Coin::kLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        // A sphere of radius 0.25 at speed could pass through another collider between two physics
        // steps; continuous detection catches it on the way.
        body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
        root.AddComponent<engine::SphereCollider>(0.25f);
        auto* force = root.AddComponent<engine::ConstantForce>();
        auto* coin = root.AddComponent<parkingjam::Coin>();
        coin->coinRigidbody = body;
        coin->coinConstantForce = force;
    });
}

}  // namespace content::jam
