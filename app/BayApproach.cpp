#include "app/BayApproach.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace app {

namespace {

// Metres, in the bay's frame (x to its right, z along its heading, the open end at -length/2).
constexpr float kSideRoom = 8.0f;  // from a side wall to the lane that goes round the bay
constexpr float kEndRoom = 8.0f;   // from the closed end to the lane behind it
constexpr float kNear = 4.0f;      // the last point before the open end
constexpr float kFar = 10.0f;      // the point that lines the car up with the bay
constexpr float kTurnRoom = 14.0f;
constexpr float kClearance = 2.5f;
constexpr float kLinedShare =
    0.3f;  // sideways offset per metre out in front that still counts as on the axis  // kept between the
           // car's centre and the bay's walls  // how far out a car coming round the bay swings to turn in

// Whether the straight way from `a` to `b` (the bay's frame) comes within the rectangle |x| <= halfX, |z| <=
// halfZ.
bool Crosses(const engine::Vector3& a, const engine::Vector3& b, float halfX, float halfZ) {
    constexpr int kSamples = 64;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        const float x = a.x + (b.x - a.x) * t;
        const float z = a.z + (b.z - a.z) * t;
        if (std::fabs(x) <= halfX && std::fabs(z) <= halfZ) return true;
    }
    return false;
}

}  // namespace

BayApproach::Route BayApproach::Plan(const engine::GameObject& target, const engine::Vector3& from) {
    const engine::Transform& frame = *target.transform();
    const engine::Vector3 goal = frame.position();
    const auto* box = target.GetComponent<engine::BoxCollider>();
    // Only a parking bay has an open end to come in by; any other target (a stop zone, a checkpoint, a
    // spot in the open) is driven to straight, whatever its collider.
    if (!box || !box->isTrigger || !target.CompareTag("Finish_Point"))
        return {{goal}, engine::Vector3::zero()};

    const float halfWidth = 0.5f * box->size->x;
    const float halfLength = 0.5f * box->size->z;
    const engine::Vector3 local = frame.InverseTransformPoint(from);
    auto at = [&](float x, float z) {
        engine::Vector3 point = frame.TransformPoint({x, 0.0f, z});
        point.y = goal.y;
        return point;
    };
    const float openEnd = -halfLength;
    Route route;
    route.along = frame.forward();
    const bool inFront = local.z < openEnd - kNear && std::fabs(local.x) < (openEnd - local.z) + halfWidth;
    if (!inFront) {
        // Round the bay on the car's side, past the closed end when the car starts behind it, then out in
        // front far enough to turn in.
        const float side = local.x < 0.0f ? -1.0f : 1.0f;
        const float lane = side * (halfWidth + kSideRoom);
        const engine::Vector3 front{lane, 0.0f, openEnd - kNear};
        // Past the closed end only when the way straight to the front corner would cross the bay: a corner
        // the car need not drive round is a sharp turn for nothing.
        if (local.z > halfLength && Crosses(local, front, halfWidth + kClearance, halfLength + kClearance))
            route.points.push_back(at(lane, halfLength + kEndRoom));
        route.points.push_back(at(front.x, front.z));
        route.points.push_back(at(0.5f * lane, openEnd - kTurnRoom));
    }
    // From a point out in front the car follows the bay's axis in; a car already in front and nearly on the
    // axis goes straight along it.
    const bool lined = std::fabs(local.x) < kLinedShare * (openEnd - local.z);
    if (!inFront || local.z < openEnd - kFar || !lined) route.points.push_back(at(0.0f, openEnd - kFar));
    route.points.push_back(goal);
    return route;
}

}  // namespace app
