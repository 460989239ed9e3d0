#pragma once

// Private to engine/physics: what the physics world keeps for one collider it holds.

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapePool.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class BodySlot;
class Transform;

/// A collider in the Bullet world: its shape, and either a standalone object (static colliders and every
/// trigger) or a child place in its body's compound (solid colliders of a Rigidbody).
class ColliderSlot {
public:
    ColliderSlot(Collider* collider, unsigned serial);
    ~ColliderSlot();
    ColliderSlot(const ColliderSlot&) = delete;
    ColliderSlot& operator=(const ColliderSlot&) = delete;

    /// Builds the Bullet shape for `placed` (scaled dimensions) and tags it with this slot.
    void BuildShape(const Collider::Placed& placed);
    /// Volume of the built shape, for the body's centre of mass.
    float Volume() const;
    /// True when the slot moves with a body but is not part of its compound.
    bool followsBody() const { return owner != nullptr && trigger; }

    // What every step reads comes first, so that a pass over the slots fetches as few lines as it can.
    Collider* collider;          ///< valid while registered: the collider removes itself before it goes
    Transform* const transform;  ///< the collider's transform, for the life of the slot
    BodySlot* owner = nullptr;   ///< the body it belongs to, or null when static
    std::unique_ptr<btCollisionObject> object;  ///< standalone object; null for a compound child
    unsigned long long chainVersion =
        ~0ull;                         ///< transform versions up to the owner (or the root) at the last sync
    std::uint64_t listenRevision = 0;  ///< the component revision `listens` was worked out for
    const int id;                      ///< the collider's instance id, kept here for the contact pairs' keys
    const unsigned
        serial;     ///< unique per registration: contact pairs remember it to spot a re-added collider
    int layer = 0;  ///< the object's layer as last read
    std::uint32_t pairHint = 0;   ///< where the reporter last found a resting pair with this slot as side b
    bool attached = false;        ///< placed in the world (as an object or a compound child)
    bool trigger = false;         ///< as built
    bool listens = false;         ///< a behaviour on the collider's or its body's object may hear contacts
    Collider::Geometry geometry;  ///< as built
    Vector3 scale;                ///< lossy scale the shape was built with
    Vector3 relativePosition;     ///< shape centre in the owner's frame (or the world when static)
    Quaternion relativeRotation;  ///< shape rotation in the same frame
    ShapePool::Handle shape;
};

}  // namespace engine
