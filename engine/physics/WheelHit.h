#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class WheelCollider;

/// Where a wheel touches the ground, and how its tyre is working there.
struct WheelHit {
    Vector3 point;              ///< contact point on the ground
    Vector3 normal;             ///< ground normal there
    Vector3 forwardDir;         ///< the tyre's rolling direction along the ground
    Vector3 sidewaysDir;        ///< the tyre's sideways direction along the ground
    float force = 0.0f;         ///< suspension force pushing the car up (newtons)
    float forwardSlip = 0.0f;   ///< how far the tyre's drive or braking exceeds its grip (0 while it holds)
    float sidewaysSlip = 0.0f;  ///< sideways speed over total speed at the contact

    /// The ground collider (null once it is destroyed).
    Collider* collider() const { return collider_.get(); }

private:
    friend class WheelCollider;
    Ref<Collider> collider_;
};

}  // namespace engine
