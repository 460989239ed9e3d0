#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Pushes the Rigidbody on its object every physics step while it is on (world and body-relative parts).
class ConstantForce : public Behaviour {
public:
    Vector3 force;           ///< newtons, world axes
    Vector3 relativeForce;   ///< newtons, the body's own axes
    Vector3 torque;          ///< newton-metres, world axes
    Vector3 relativeTorque;  ///< newton-metres, the body's own axes

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;
};

}  // namespace engine
