#pragma once

// Private to engine/physics: what the physics world keeps for one Rigidbody.

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ObjectPool.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace engine {

class ColliderSlot;
class Rigidbody;
class Transform;

using RigidBodyHandle = PoolHandle<btRigidBody>;

/// A Rigidbody in the Bullet world: one Bullet body whose compound shape holds the solid colliders on the
/// object and below it, placed relative to the centre of mass.
class BodySlot {
public:
    explicit BodySlot(Rigidbody* body);
    ~BodySlot();
    BodySlot(const BodySlot&) = delete;
    BodySlot& operator=(const BodySlot&) = delete;

    /// The object's pose: the Bullet body's pose moved back from the centre of mass to the object's origin.
    Vector3 ObjectPosition() const;
    Quaternion ObjectRotation() const;
    /// Places the Bullet body for an object pose. A teleport leaves no speed behind; otherwise a kinematic
    /// body takes the speed of the move in the next step.
    void SetObjectPose(const Vector3& position, const Quaternion& rotation, bool teleport);

    Vector3 LinearVelocity() const;
    Vector3 AngularVelocity() const;
    Vector3 PointVelocity(const Vector3& worldPoint) const;
    Vector3 WorldCenterOfMass() const;
    /// Mass a unit impulse along `direction` at `worldPoint` meets, rotation included.
    float EffectiveMass(const Vector3& worldPoint, const Vector3& direction) const;
    /// Adds a force for this step at a world point (no effect on kinematic bodies).
    void ApplyForceAt(const Vector3& force, const Vector3& worldPoint);
    bool IsAwake() const;
    void WakeUp();

    // What every step reads comes first, so that a pass over the slots fetches as few lines as it can.
    RigidBodyHandle rigid;
    Rigidbody* body;
    Transform* const transform;      ///< the body's transform, for the life of the slot
    ColliderSlot* single = nullptr;  ///< the one solid collider when there is exactly one
    int tag = 0;                     ///< tells bodies apart in the objects' pair records (never 0)
    bool kinematic = false;
    bool wasAwake = false;  ///< before the step: simulated bodies write their pose back
    bool settingsApplied = false;
    bool useGravity = true;
    bool detectCollisions = true;
    bool customCenterOfMass = false;
    bool rebuild = true;  ///< the compound must be filled again (members, shapes or poses changed)
    bool readd = false;   ///< the body must re-enter the world so that its pairs are filtered again
    bool scaleChanged = false;
    bool followersDirty = true;  ///< the body moved (or a follower did) since the followers were placed
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    bool movedByScript =
        false;  ///< a kinematic body moved by MovePosition: its transform follows after the step
    unsigned long long poseVersion = ~0ull;
    // Read from the Rigidbody at each sync for the step's own loops, which then need not visit it.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float maxAngularVelocity = 0.0f;
    Vector3 contactVelocity;  ///< the velocity contacts report for this body

    // Settings as last applied to Bullet; the Rigidbody's fields are compared with these at each sync.
    float mass = -1.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    Vector3 customCenter;
    Vector3 gravity;

    Vector3 centerOfMass;  ///< in the object's unscaled local frame
    Vector3 scale = Vector3::one();
    Vector3 movePosition;
    Quaternion moveRotation;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;   ///< the shape while no solid collider belongs to the body
    std::vector<ColliderSlot*> children;   ///< solid colliders, in compound order
    std::vector<ColliderSlot*> followers;  ///< triggers that move with the body
};

}  // namespace engine
