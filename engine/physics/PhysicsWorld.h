#pragma once

// Private to engine/physics: the one Bullet world behind Rigidbody, the colliders and Physics.
// Game code reaches it only through those classes.

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/ObjectPool.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
class btManifoldPoint;
struct btOverlapFilterCallback;

namespace engine {

class BodySlot;
class ColliderSlot;
class ConstantForce;
class Rigidbody;
class Transform;
class WheelCollider;

/// Owns the Bullet world and keeps it in step with the scene: colliders and bodies register while they are
/// on, transforms are mirrored before each step and simulated poses written back after it, and the contacts
/// of each step are handed to the ContactReporter. Made on first use; Statics reset drops it.
class PhysicsWorld {
public:
    /// The world, made on first use.
    static PhysicsWorld& Get();
    /// The world if it was made, else null (components leaving need not make one).
    static PhysicsWorld* Existing();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddConstantForce(ConstantForce* force);
    void RemoveConstantForce(ConstantForce* force);
    void AddWheel(WheelCollider* wheel);
    void RemoveWheel(WheelCollider* wheel);
    /// A body has a MovePosition or MoveRotation for the next step.
    void NoteMove() { movesPending_ = true; }

    /// The collider registered under that serial, or null when it has left the world since.
    static Collider* ColliderBySerial(unsigned serial);
    /// Engine use (tests): true when the pair record of every object in the world says what its slots say
    /// now.
    static bool PairRecordsAgree();
    /// The body slot of a Rigidbody in the world, or null.
    static BodySlot* SlotOf(const Rigidbody* body);

    /// Brings Bullet up to date with the scene: settings, membership, shapes and moved transforms.
    void SyncTransforms() { SyncTransforms(0.0f); }
    /// One physics step: sync, forces, wheels, the Bullet step, pose write-back and the contact callbacks.
    void Step(float dt);

    /// A ray query; `ignoreBody` leaves out everything of one body (a wheel looking past its own car).
    struct RayQuery {
        Vector3 origin;
        Vector3 direction;  ///< unit length
        float maxDistance = 0.0f;
        int layerMask = ~0;
        bool hitTriggers = true;
        const BodySlot* ignoreBody = nullptr;
        bool sync = true;  ///< mirror moved transforms first (the step itself has just done so)
    };
    bool Raycast(const RayQuery& query, RaycastHit* hit);
    /// Every collider the ray crosses, nearest first.
    std::vector<RaycastHit> RaycastAll(const RayQuery& query);
    /// The colliders overlapping a placed box or sphere, in registration order.
    std::vector<Collider*> Overlap(const Collider::Placed& shape, int layerMask, bool hitTriggers);

private:
    PhysicsWorld();
    struct PairFilter;

    ColliderSlot* Find(const Collider* collider) const;
    /// The sync; with a step's length, it also gets the bodies ready for that step (PrepareForStep) in its
    /// last pass, unless it re-enters every body, and says whether it did.
    bool SyncTransforms(float prepareStep);
    void SyncGravity();
    void SyncBodySettings(BodySlot& body);
    /// `anyMoved`: some transform changed since the last sync (else the chains need no walking).
    void SyncBodyPose(BodySlot& body, bool anyMoved);
    void SyncCollider(ColliderSlot& slot, bool anyMoved);
    /// True when the body's object lies below another body's: its pose then moves with that body's.
    bool HasBodyAbove(const BodySlot& body) const;
    void Attach(ColliderSlot& slot, BodySlot* owner);
    void Detach(ColliderSlot& slot);
    void Rebuild(BodySlot& body);
    void UpdateMass(BodySlot& body);
    void Readd(BodySlot& body);
    void ReaddObject(ColliderSlot& slot);
    void PlaceFollowers(BodySlot& body);
    void WakeBodiesAround(const btCollisionObject& object);
    void ApplyConstantForces();
    void SimulateWheels(float dt);
    /// Before Bullet's step: notes whether the body is awake and applies its drag.
    void PrepareForStep(BodySlot& body, float dt);
    /// After Bullet's step: holds bodies to their angular speed limit and writes the simulated poses back.
    void WriteBack();
    void GatherContacts();
    /// The touch, if any, of a manifold between two single colliders.
    void GatherPair(const btPersistentManifold& manifold, ColliderSlot& c0, ColliderSlot& c1);
    ContactReporter::Touch& AddTouch(ColliderSlot& a, ColliderSlot& b, bool trigger, bool listened);
    void AddPoint(const btManifoldPoint& point, bool swapped, ContactReporter::Touch& touch);
    bool Listens(ColliderSlot& slot);
    void RayTest(const RayQuery& query, bool nearestOnly, std::vector<RaycastHit>& hits);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    // The pools come before the slots, which they outlive (a body slot hands its Bullet body back).
    ObjectPool<btRigidBody> rigidBodies_;
    ObjectPool<ColliderSlot> colliderSlots_;
    ObjectPool<BodySlot> bodySlots_;
    std::vector<ObjectPool<ColliderSlot>::Handle> colliders_;  // registration order
    std::vector<ObjectPool<BodySlot>::Handle> bodies_;         // registration order
    std::vector<ConstantForce*> constantForces_;
    std::vector<WheelCollider*> wheels_;
    ContactReporter reporter_;
    std::vector<ContactReporter::Touch> touches_;
    std::vector<ContactReporter::Sides> sides_;  // of the touches someone may hear
    std::vector<ContactReporter::Point> points_;
    std::vector<const btCollisionObject*> rayCandidates_;  // scratch of RayTest
    std::vector<RaycastHit> nearestHit_;                   // scratch of Raycast
    struct Mount {
        WheelCollider* wheel;
        BodySlot* body;
    };
    std::vector<Mount> mounts_;  // the wheels and their bodies, as SimulateWheels last found them
    struct MountStamp {
        std::uint64_t components = 0;
        unsigned long long parents = 0;
        std::uint64_t bodies = 0;
        bool operator==(const MountStamp&) const = default;
    };
    MountStamp mountStamp_{~0ull, ~0ull, ~0ull};
    std::uint64_t bodyChanges_ = 0;  // bodies that came or went

    unsigned nextSerial_ = 1;
    unsigned nextBodyTag_ = 0;
    bool topologyDirty_ = true;  // a body came or went: every collider looks for its body again
    unsigned long long mirroredChanges_ = ~0ull;  // Transform::mirroredChangeCount() at the last mirroring
    bool nestedBodies_ = false;                   // a body lies below another
    int matrixRevision_ = -1;
    Vector3 gravity_;
    bool gravityApplied_ = false;
    bool stepping_ = false;
    std::uint64_t settingsSeen_ = ~0ull;  // WatchedChanges() at the last sync
    bool membersChanged_ = true;          // a collider came or went since the last sync
    bool movesPending_ = false;           // a body has a move for the next step
};

}  // namespace engine
