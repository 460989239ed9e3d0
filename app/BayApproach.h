#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace app {

/// The way the autopilot of `drive-to` takes into a bay: a bay (a trigger box tagged "Finish_Point", walled
/// on three sides) is entered through its open end, its local -z, so the drive passes points in front of that
/// end along the bay's heading, and goes round the bay first when the car starts beside or behind it.
class BayApproach {
public:
    /// The points to drive through, in order, ending at the target's position, and the direction of the line
    /// along which the last point is reached (zero when any way in will do).
    struct Route {
        std::vector<engine::Vector3> points;
        engine::Vector3 along;
    };
    /// The route from `from`. A target that is no bay is driven to straight.
    static Route Plan(const engine::GameObject& target, const engine::Vector3& from);
};

}  // namespace app
