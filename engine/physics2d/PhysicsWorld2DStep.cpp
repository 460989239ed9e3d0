// PhysicsWorld2D: keeping the simulation in line with the scene and stepping it.

#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using namespace physics_world2d;

namespace {

// The solver settings the original engine ships with.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

// The key covers the transform and all its ancestors, so moving a parent counts as a move of the
// body. An unchanged key returns early and leaves the simulated pose and the sleep state alone.
void PhysicsWorld2D::Impl::FollowTransform(BodyRec& rec) {
    if (!IsAlive(rec.transform)) return;
    const std::uint64_t key = PoseKey(rec.transform, nullptr);
    if (key == rec.poseKey) return;
    rec.poseKey = key;
    const PlanePose pose = PoseOf(*rec.transform);
    rec.body->SetTransform(pose.position, pose.angle);
    WakeAround(*rec.body);
    const Vector3 s = rec.transform->lossyScale();
    const Vector2 scale{s.x, s.y};
    // Fixtures have to be built again for a new scale, so every collider on the body is only
    // marked here; the later loop in Sync does the building.
    if (scale != rec.scale) {
        rec.scale = scale;
        for (ColliderRec* c : rec.colliders) c->dirty = true;
    }
}

// The order matters: hosts are settled first, then bodies follow their transforms, which can mark
// colliders dirty, then fixtures are built, and mass is worked out last from the finished
// fixtures.
void PhysicsWorld2D::Impl::Sync() {
    for (auto& c : colliders) {
        // A changed key means that something between the collider and the root was reparented, so
        // another body may now be its host.
        if (!c->resolve && HierarchyKey(c->collider->transform()) != c->hierarchyKey) c->resolve = true;
        if (c->resolve) Resolve(*c);
    }
    for (auto& b : bodies) FollowTransform(*b);
    for (auto& c : colliders) {
        if (!c->host) continue;
        // The local key stops short of the host's transform. Moving the whole body therefore
        // rebuilds nothing, while moving a child collider within it does.
        if (c->dirty || PoseKey(c->collider->transform(), c->host->transform) != c->localKey)
            BuildFixtures(*c);
    }
    for (auto& b : bodies)
        if (b->massDirty) UpdateMass(*b);
}

void PhysicsWorld2D::Impl::WriteBack(BodyRec& rec) {
    if (!IsAlive(rec.transform)) return;
    const b2Transform& xf = rec.body->GetTransform();
    // Not moved by the simulation: asleep, or driven by its transform.
    if (SamePose(xf, rec.stepStart)) return;
    Transform& t = *rec.transform;
    const Vector3 p = t.position();
    t.SetPosition({xf.p.x, xf.p.y, p.z});
    const Vector3 e = t.eulerAngles();
    t.SetRotation(Quaternion::Euler(e.x, e.y, rec.body->GetAngle() * Mathf::Rad2Deg));
    // Writing the pose changed the transform's key. Without storing the new one, the next
    // FollowTransform would take the simulation's own result for a move by code, set the body
    // again and wake it.
    rec.poseKey = PoseKey(rec.transform, nullptr);
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld2D::Sync() {
    impl_->Sync();
}

void PhysicsWorld2D::Step(float seconds) {
    // Also keeps the division below from a zero or non-finite step.
    if (!Finite(seconds) || seconds <= 0.0f) return;
    Impl& s = *impl_;
    s.Sync();
    if (Finite(Physics2D::gravity)) s.world.SetGravity(ToB2(Physics2D::gravity));

    const float inverse = 1.0f / seconds;
    struct Restore {
        b2Body* body;
        b2Vec2 velocity;
        float angular;
    };
    std::vector<Restore> restores;
    for (auto& rec : s.bodies) {
        b2Body* body = rec->body;
        const b2Transform& xf = body->GetTransform();
        rec->stepStart = xf;
        // Saved before move requests and the solver change them; PointVelocity reads them after
        // the step to give contacts their approach velocity.
        rec->preVelocity = body->GetLinearVelocity();
        rec->preAngular = body->GetAngularVelocity();
        // A body that is not dynamic may have been moved through its transform, so its speed comes
        // from the pose change since the last step: 0.1 units in 0.02 seconds is 5 per second.
        // Wrapping the angle makes a turn from 3.1 to -3.1 count as about 0.08, not -6.2.
        if (body->GetType() != b2_dynamicBody) {
            rec->drivenVelocity = inverse * (xf.p - rec->lastPose.p);
            rec->drivenAngular = inverse * WrapAngle(xf.q.GetAngle() - rec->lastPose.q.GetAngle());
        } else {
            rec->drivenVelocity.SetZero();
            rec->drivenAngular = 0.0f;
        }
        if (!rec->movePosition && !rec->moveRotation) continue;
        if (body->GetType() == b2_staticBody) {
            rec->movePosition = rec->moveRotation = false;
            continue;
        }
        // Reach the target in this step by velocity, so the move sweeps through what lies between; a jump
        // further than the library lets a body travel in one step is made as a teleport instead.
        Restore restore{body, body->GetLinearVelocity(), body->GetAngularVelocity()};
        b2Vec2 velocity = restore.velocity;
        float angular = restore.angular;
        b2Vec2 position = xf.p;
        float angle = body->GetAngle();
        bool teleport = false;
        if (rec->movePosition && rec->moveTarget.IsValid()) {
            const b2Vec2 delta = rec->moveTarget - xf.p;
            if (b2Dot(delta, delta) > b2_maxTranslationSquared) {
                teleport = true;
                position = rec->moveTarget;
            } else {
                // Covers the distance in exactly one step if nothing is in the way: 0.5 units in
                // 0.02 seconds needs a speed of 25.
                velocity = inverse * delta;
            }
        }
        if (rec->moveRotation && Finite(rec->moveAngle)) {
            // Takes the shorter way round: from 350 to 10 degrees it is 20 forward, not 340 back.
            const float delta = WrapAngle(rec->moveAngle - body->GetAngle());
            if (delta * delta > b2_maxRotationSquared) {
                teleport = true;
                angle = body->GetAngle() + delta;
            } else {
                angular = inverse * delta;
            }
        }
        // Position and angle start as the current pose, so when only one of them is too far to
        // sweep, the other keeps its value here and is still reached by velocity.
        if (teleport) body->SetTransform(position, angle);
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(angular);
        // A sleeping body is not moved by the solver, and setting a zero velocity does not wake
        // it.
        body->SetAwake(true);
        restores.push_back(restore);
        rec->movePosition = rec->moveRotation = false;
    }

    s.world.Step(seconds, kVelocityIterations, kPositionIterations);

    // The velocity of a move request lasts for one step only. The one from before the request is
    // put back, or the body would go on drifting past its target.
    for (const Restore& r : restores) {
        r.body->SetLinearVelocity(r.velocity);
        r.body->SetAngularVelocity(r.angular);
    }
    for (auto& rec : s.bodies) {
        if (rec->component && rec->body->GetType() != b2_staticBody) s.WriteBack(*rec);
        // Taken for every body before callbacks run, so a transform moved inside a callback counts
        // as driven motion in the next step.
        rec->lastPose = rec->body->GetTransform();
    }

    // Contacts are read only after poses are written back and velocities restored, so callbacks
    // find the scene already in its state after the step.
    std::map<Impl::PairKey, Impl::Touch> touches;
    s.CollectTouches(touches);
    const std::vector<Impl::Event> events = s.Diff(touches);
    // From here on callbacks run game code, which may add, hide or destroy anything, this world included.
    Impl::Dispatch(events, worldGeneration);
}

}  // namespace engine
