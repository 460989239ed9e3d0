/*
 * Stands between game code and the PhysicsWorld: checks and normalises the arguments, packs them
 * into a ray query or a placed shape, and lets the world do the search or the step. It also owns
 * the global settings and the layer collision matrix, which the world reads back when it decides
 * whether two objects may touch. Changes to the matrix raise a revision number, and a reset of the
 * statics restores the defaults.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>

#include "engine/Statics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The reset below repeats these starting values, so change both places together.
Vector3 Physics::gravity{0.0f, -9.81f, 0.0f};
bool Physics::queriesHitTriggers = true;

namespace {

// Bit j of row i is set when layers i and j touch.
std::array<unsigned, 32> matrix = [] {
    std::array<unsigned, 32> all;
    all.fill(~0u);
    return all;
}();
// Lets a reader that remembers the last number it saw notice that the matrix has changed since.
int revision = 0;

const bool kResetRegistered = Statics::Register([] {
    Physics::gravity = Vector3(0.0f, -9.81f, 0.0f);
    Physics::queriesHitTriggers = true;
    matrix.fill(~0u);
    // Raised rather than zeroed, so that a number remembered from before the reset does not match
    // again.
    ++revision;
});

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

PhysicsWorld::RayQuery MakeQuery(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 int layerMask, QueryTriggerInteraction queryTriggers) {
    PhysicsWorld::RayQuery q;
    q.origin = origin;
    // Drops the direction's length, so that it does not stretch maxDistance: (0, 0, 5) becomes (0,
    // 0, 1).
    q.direction = direction.normalized();
    // NaN becomes a zero-length ray, while infinity, the default, passes through.
    q.maxDistance = std::isnan(maxDistance) ? 0.0f : maxDistance;
    q.layerMask = layerMask;
    q.hitTriggers = HitsTriggers(queryTriggers);
    return q;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggers) {
    // A NaN or infinite component counts as a miss; `hit` is left untouched and no world is
    // created.
    if (!Finite(origin) || !Finite(direction)) return false;
    return PhysicsWorld::Get().Raycast(MakeQuery(origin, direction, maxDistance, layerMask, queryTriggers),
                                       hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggers) {
    if (!Finite(origin) || !Finite(direction)) return {};
    return PhysicsWorld::Get().RaycastAll(
        MakeQuery(origin, direction, maxDistance, layerMask, queryTriggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, queryTriggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction queryTriggers) {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    Collider::Placed shape;
    shape.kind = Collider::Geometry::Kind::Box;
    shape.center = center;
    shape.rotation = orientation;
    // A negative extent gives the same box as its positive twin: (-1, 2, 1) is read as (1, 2, 1).
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return PhysicsWorld::Get().Overlap(shape, layerMask, HitsTriggers(queryTriggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggers) {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    Collider::Placed shape;
    shape.kind = Collider::Geometry::Kind::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return PhysicsWorld::Get().Overlap(shape, layerMask, HitsTriggers(queryTriggers));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    // The matrix must stay symmetric, because GetIgnoreLayerCollision reads one row only. Ignoring
    // 8 and 10 clears bit 10 of row 8 and bit 8 of row 10; for a layer against itself both lines
    // touch the same bit.
    if (ignore) {
        matrix[a] &= ~(1u << layer2);
        matrix[b] &= ~(1u << layer1);
    } else {
        matrix[a] |= 1u << layer2;
        matrix[b] |= 1u << layer1;
    }
    // Counts each accepted call, even one that leaves the bits as they were.
    ++revision;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer outside 0..31 is reported as not ignored, in line with GetLayerCollisionMask, which
    // gives it every layer.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (matrix[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

int Physics::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return AllLayers;
    return static_cast<int>(matrix[static_cast<std::size_t>(layer)]);
}

void Physics::Simulate(float step) {
    // Zero, negative, NaN and infinite steps are dropped, so time neither stops nor runs backwards
    // inside the solver.
    if (std::isfinite(step) && step > 0.0f) PhysicsWorld::Get().Step(step);
}

void Physics::SyncTransforms() {
    // Uses Existing instead of Get, so that a sync without a world does not create one.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->SyncTransforms();
}

int Physics::collisionMatrixRevision() {
    return revision;
}

}  // namespace engine
