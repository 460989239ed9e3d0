#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// The 3D physics scene as game code queries and tunes it.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer but "Ignore Raycast": what rays see unless told otherwise.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    /// Pull on every body that uses gravity, read at each step.
    static Vector3 gravity;
    /// Whether queries report triggers when they leave it to this setting.
    static bool queriesHitTriggers;

    /// The nearest collider along the ray within maxDistance on the masked layers; fills `hit` when given.
    /// A collider the ray starts inside is not hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// The same along a Ray.
    static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// The same along a Ray.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders touching or inside the box (half extents, rotated), in the order they came into the
    /// world.
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(), int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

    /// Stops (or allows again) contacts between two layers, both ways; out-of-range layers are ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// True when contacts between the two layers are off.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// The layers a layer touches, as a mask.
    static int GetLayerCollisionMask(int layer);

    /// Runs one physics step of `step` seconds now, with its contact callbacks (the frame loop does this on
    /// its own at every fixed step).
    static void Simulate(float step);
    /// Mirrors transforms moved by game code into the simulation now (queries do it by themselves).
    static void SyncTransforms();

    /// Engine use: counts changes of the collision matrix.
    static int collisionMatrixRevision();
};

}  // namespace engine
