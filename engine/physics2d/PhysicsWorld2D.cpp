/*
 * Mirrors the engine's rigid bodies and colliders as Box2D bodies and fixtures, and passes
 * velocities, forces and settings between them. A collider joins as a bare record; Resolve hangs
 * it on the nearest body at or above its object, or on a static body of its own, and BuildFixtures
 * then makes its shapes. Many changes only set a flag (resolve, dirty, massDirty) that marks work
 * to be done later. The bodies and colliders lists own the records, while bodyOf, colliderOf and
 * the library's user data hold plain pointers, so a record must be unlinked before it is freed.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using namespace physics_world2d;

namespace {

constexpr float kFriction = 0.4f;
// Shapes smaller than this cannot be simulated; the library would stop on them, so they are left out.
constexpr float kMinArea = 1.0e-6f;
// Compared with the radius after scaling, so a normal circle on an object scaled almost to zero is
// left out too.
constexpr float kMinRadius = 1.0e-5f;
// The library merges polygon points closer than half a linear slop; merging a little earlier here means every
// hull accepted below is one the library accepts too.
constexpr float kWeldDistance = 0.6f * b2_linearSlop;

/// The convex hull of the points with near-duplicates merged; false when what is left has no area to
/// simulate.
bool ConvexHull(std::vector<b2Vec2>& points) {
    // Each point is measured against the kept points only. Of three points 0, 0.8 and 1.6 weld
    // distances along a line, the second merges into the first and the third stays.
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : points) {
        if (!p.IsValid()) return false;
        const bool duplicate = std::any_of(welded.begin(), welded.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
        });
        if (!duplicate) welded.push_back(p);
    }
    if (welded.size() < 3) return false;
    // The chain needs its points ordered by x, then y; the tie-break on y gives points on a
    // vertical edge a fixed order.
    std::sort(welded.begin(), welded.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain, counter-clockwise, collinear points dropped.
    std::vector<b2Vec2> hull(2 * welded.size());
    std::size_t k = 0;
    const auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
        return b2Cross(a - o, b - o);
    };
    // Lower half, left to right: a point that does not make a left turn is dropped. For the unit
    // square the sorted order is (0,0), (0,1), (1,0), (1,1); (0,1) is popped when (1,0) arrives,
    // which leaves (0,0), (1,0), (1,1).
    for (std::size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) --k;
        hull[k++] = welded[i];
    }
    // Upper half, right to left, starting after the rightmost point, which is already in place.
    // The bound `lower` keeps the finished lower half from being popped. The square gains (0,1)
    // and then (0,0) again.
    for (std::size_t i = welded.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0.0f) --k;
        hull[k++] = welded[i - 1];
    }
    // The last entry repeats the first point, so it is cut off: five entries for the square become
    // four corners.
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0.0f;
    // Shoelace sum, twice the area and positive for counter-clockwise order; the unit square sums
    // to 2, an area of 1.
    for (std::size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    if (0.5f * area <= kMinArea) return false;
    points = std::move(hull);
    return true;
}

PhysicsWorld2D*& WorldSlot() {
    // Never destroyed at exit: scene objects torn down then may still ask for it.
    static PhysicsWorld2D* world = nullptr;
    return world;
}
unsigned worldGeneration = 0;

// Clearing the slot after the delete makes Existing() return null until a later Get() builds a
// fresh world.
const bool worldResetRegistered = Statics::Register([] {
    delete WorldSlot();
    WorldSlot() = nullptr;
    ++worldGeneration;
});

}  // namespace

// ---------------------------------------------------------------- state

PhysicsWorld2D::Impl::BodyRec* PhysicsWorld2D::Impl::MakeBody(Transform* transform, Rigidbody2D* component,
                                                              b2BodyType type) {
    // The record lives on the heap behind a unique_ptr, so the address stored in the body's user
    // data stays valid when the bodies list grows.
    auto rec = std::make_unique<BodyRec>();
    rec->component = component;
    rec->transform = transform;
    rec->serial = nextSerial++;
    const PlanePose pose = PoseOf(*transform);
    b2BodyDef def;
    def.type = type;
    def.position = pose.position;
    def.angle = pose.angle;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(rec.get());
    rec->body = world.CreateBody(&def);
    // Remembers the transform pose the body was made from; ReadAngle compares against it to notice
    // a transform moved by code.
    rec->poseKey = PoseKey(transform, nullptr);
    const Vector3 s = transform->lossyScale();
    rec->scale = {s.x, s.y};
    rec->lastPose = rec->body->GetTransform();
    BodyRec* raw = rec.get();
    bodies.push_back(std::move(rec));
    return raw;
}

void PhysicsWorld2D::Impl::DestroyFixtures(ColliderRec& c) {
    if (c.host)
        for (b2Fixture* f : c.fixtures) c.host->body->DestroyFixture(f);
    c.fixtures.clear();
    // Removing a fixture makes the library recompute the mass from densities, which overwrites the
    // mass taken from the component until UpdateMass runs again.
    if (c.host) c.host->massDirty = true;
}

// The order matters: the fixtures need the host to be destroyed, and the collider must be off the
// host's list before its own body goes, or DestroyBody would flag it for another resolve.
void PhysicsWorld2D::Impl::Detach(ColliderRec& c) {
    DestroyFixtures(c);
    if (c.host) std::erase(c.host->colliders, &c);
    c.host = nullptr;
    if (c.ownHost) {
        DestroyBody(c.ownHost);
        c.ownHost = nullptr;
    }
}

// Colliders that moved with this body outlive it: they lose their host and are flagged so that
// Resolve finds them a new one.
void PhysicsWorld2D::Impl::DestroyBody(BodyRec* rec) {
    for (ColliderRec* c : rec->colliders) {
        c->fixtures.clear();  // the library frees them with the body
        c->host = nullptr;
        c->resolve = true;
    }
    world.DestroyBody(rec->body);
    // Frees the record itself, so rec dangles from here on. The caller must already have dropped
    // it from bodyOf.
    std::erase_if(bodies, [rec](const auto& b) { return b.get() == rec; });
}

// A Rigidbody2D that has no record in the world is passed over and the search goes on upwards, so
// a collider can end up on a grandparent's body.
PhysicsWorld2D::Impl::BodyRec* PhysicsWorld2D::Impl::UserBodyFor(const Collider2D& collider) const {
    for (const GameObject* go = collider.gameObject(); go; go = go->Parent())
        for (Rigidbody2D* rb : go->GetComponents<Rigidbody2D>())
            if (BodyRec* rec = Find(*rb)) return rec;
    return nullptr;
}

// Picks the body a collider belongs to. The two early returns keep the existing fixtures when
// nothing has changed: still the same user body, or still no user body and already on its own
// static one.
void PhysicsWorld2D::Impl::Resolve(ColliderRec& c) {
    c.resolve = false;
    Transform* t = c.collider->transform();
    c.hierarchyKey = HierarchyKey(t);
    BodyRec* host = UserBodyFor(*c.collider);
    if (host && host == c.host) return;
    if (!host && c.ownHost && c.host == c.ownHost) return;
    Detach(c);
    if (!host) {
        host = MakeBody(t, nullptr, b2_staticBody);
        c.ownHost = host;
    }
    c.host = host;
    host->colliders.push_back(&c);
    // Fixtures are stored in the frame of their body, so a new host means building them again.
    c.dirty = true;
}

// Rebuilds all fixtures of a collider from its pieces. Also serves a collider without a host,
// which just loses its dirty flag.
void PhysicsWorld2D::Impl::BuildFixtures(ColliderRec& c) {
    DestroyFixtures(c);
    c.dirty = false;
    if (!c.host) return;
    Transform* t = c.collider->transform();
    c.localKey = PoseKey(t, c.host->transform);
    scratchPieces.clear();
    c.collider->GetPieces(scratchPieces);
    const b2Transform bodyXf = c.host->body->GetTransform();
    // Goes from the collider's local frame to the world and then into the body's frame: with an
    // unrotated body at (2, 0), the world point (3, 1) becomes (1, 1). The body must already stand
    // where its transform does, or the shape is built shifted.
    const auto toBody = [&](const Vector2& local) {
        const Vector3 w = t->TransformPoint(Vector3(local.x, local.y, 0.0f));
        return b2MulT(bodyXf, b2Vec2(w.x, w.y));
    };
    const Vector3 lossy = t->lossyScale();
    const float radiusScale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    b2FixtureDef def;
    def.density = 1.0f;  // the mass is set from Rigidbody2D::mass; density only shapes its distribution
    def.friction = kFriction;
    def.restitution = 0.0f;
    def.isSensor = c.collider->isTrigger();
    // Lets code that is handed a fixture get back to its collider record.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    std::vector<b2Vec2> points;
    for (const Collider2D::Piece& piece : scratchPieces) {
        if (piece.circle) {
            const float r = piece.radius * radiusScale;
            const b2Vec2 center = toBody(piece.center);
            if (!Finite(r) || r < kMinRadius || !center.IsValid()) continue;
            b2CircleShape circle;
            circle.m_p = center;
            circle.m_radius = r;
            def.shape = &circle;
            // CreateFixture copies the shape, so the local circle may go out of scope.
            c.fixtures.push_back(c.host->body->CreateFixture(&def));
        } else {
            if (piece.points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) continue;
            points.clear();
            for (const Vector2& p : piece.points) points.push_back(toBody(p));
            // The hull is taken again in body space because a negative scale mirrors the polygon
            // and reverses its order, and a small scale can bring points together.
            if (!ConvexHull(points)) continue;
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int>(points.size()));
            def.shape = &polygon;
            c.fixtures.push_back(c.host->body->CreateFixture(&def));
        }
    }
    c.host->massDirty = true;
    // Runs after the new fixtures exist, so that the area query for a static host covers them and
    // wakes sleeping bodies there.
    WakeAround(*c.host->body);
}

// Gives a dynamic body the component's mass while its shapes decide the centre and the spread. A 2
// by 1 box has mass 2 at density 1; for a component mass of 6 the inertia is multiplied by 3 and
// the centre stays.
void PhysicsWorld2D::Impl::UpdateMass(BodyRec& rec) {
    rec.massDirty = false;
    if (!rec.component || rec.body->GetType() != b2_dynamicBody) return;
    // Starts again from the density-based values, so repeated calls do not scale an already scaled
    // inertia.
    rec.body->ResetMassData();
    b2MassData md;
    rec.body->GetMassData(&md);
    const float mass = rec.component->mass_;
    if (rec.body->GetFixtureList() && md.mass > 0.0f) {
        // The inertia about the origin scales with the mass; the shapes' spread stays.
        md.I *= mass / md.mass;
        md.mass = mass;
    } else {
        md.mass = mass;  // no shape yet: a unit disc's spread, so torques still turn it
        md.center.SetZero();
        md.I = 0.125f * mass;
    }
    rec.body->SetMassData(&md);
}

// Pushes every setting of the component to its body. Needs a record with a component, so not the
// static bodies Resolve makes.
void PhysicsWorld2D::Impl::ApplySettings(BodyRec& rec) {
    const Rigidbody2D& rb = *rec.component;
    const b2BodyType type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_staticBody;
    b2Body* body = rec.body;
    if (body->GetType() != type) body->SetType(type);
    if (body->IsEnabled() != rb.simulated_) body->SetEnabled(rb.simulated_);
    body->SetLinearDamping(rb.drag_);
    body->SetAngularDamping(rb.angularDrag_);
    body->SetGravityScale(rb.gravityScale_);
    if (body->IsFixedRotation() != rb.freezeRotation_) body->SetFixedRotation(rb.freezeRotation_);
    UpdateMass(rec);  // changing the type or the rotation lock recomputes the mass from the shapes
    // A sleeping body would not react to a new gravity scale or mass until something else woke it.
    if (type != b2_staticBody) body->SetAwake(true);
}

// Wakes what touches or may touch the body after its shapes changed, since the library does not
// update contacts between sleeping bodies.
void PhysicsWorld2D::Impl::WakeAround(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);  // an awake side is enough for the library to update the pair
        return;
    }
    // A static body cannot be awake itself, so the bodies near its fixtures are woken instead.
    // Returning true keeps the query going past the first match.
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody()->GetType() != b2_staticBody) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    // Fixtures of a disabled body are not in the broad phase and have no box to read.
    if (!body.IsEnabled()) return;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) world.QueryAABB(&waker, f->GetAABB(0));
}

// ---------------------------------------------------------------- the world

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, as unique_ptr needs that to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Get() {
    (void)worldResetRegistered;
    // The hook is added once however many worlds follow. It looks the world up at each step
    // instead of capturing a pointer, so it still works after a reset has replaced the world.
    static const bool hooked = [] {
        Engine::Get().fixedStep.Add([] {
            if (PhysicsWorld2D* world = Existing()) world->Step(Time::fixedDeltaTime);
        });
        return true;
    }();
    (void)hooked;
    if (!WorldSlot()) WorldSlot() = new PhysicsWorld2D();
    return *WorldSlot();
}

PhysicsWorld2D* PhysicsWorld2D::Existing() {
    return WorldSlot();
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    // Joining twice does nothing, and neither does joining without a live transform.
    if (impl_->Find(rb) || !IsAlive(rb.transform())) return;
    // The body starts as dynamic only for a moment; ApplySettings gives it its real type right
    // after.
    Impl::BodyRec* rec = impl_->MakeBody(rb.transform(), &rb, b2_dynamicBody);
    impl_->bodyOf[&rb] = rec;
    impl_->ApplySettings(*rec);
    // Velocities come after ApplySettings because the library clears the spin when the rotation
    // lock changes. The engine counts in degrees per second, the library in radians.
    if (rec->body->GetType() != b2_staticBody) {
        rec->body->SetLinearVelocity(ToB2(rb.velocity_));
        rec->body->SetAngularVelocity(rb.angularVelocity_ * Mathf::Deg2Rad);
    }
    // Colliders on this object or below it may have moved with another body, or been fixed, until now.
    for (auto& c : impl_->colliders) c->resolve = true;
}

// The motion has to be copied out first, as DestroyBody frees the record. AddBody reads the same
// two fields, so a body that is hidden and shown again carries on at its old speed.
void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec) return;
    rb.velocity_ = ToVector2(rec->body->GetLinearVelocity());
    rb.angularVelocity_ = rec->body->GetAngularVelocity() * Mathf::Rad2Deg;
    impl_->bodyOf.erase(&rb);
    impl_->DestroyBody(rec);
}

void PhysicsWorld2D::BodySettingsChanged(const Rigidbody2D& rb) {
    if (Impl::BodyRec* rec = impl_->Find(rb)) impl_->ApplySettings(*rec);
}

// On false both outputs are left untouched, so the caller's values stand.
bool PhysicsWorld2D::ReadMotion(const Rigidbody2D& rb, Vector2& velocity, float& angularVelocity) const {
    const Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec) return false;
    velocity = ToVector2(rec->body->GetLinearVelocity());
    angularVelocity = rec->body->GetAngularVelocity() * Mathf::Rad2Deg;
    return true;
}

void PhysicsWorld2D::WriteVelocity(const Rigidbody2D& rb, const Vector2& velocity) {
    if (Impl::BodyRec* rec = impl_->Find(rb)) rec->body->SetLinearVelocity(ToB2(velocity));
}

void PhysicsWorld2D::WriteAngularVelocity(const Rigidbody2D& rb, float degreesPerSecond) {
    if (Impl::BodyRec* rec = impl_->Find(rb))
        rec->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

bool PhysicsWorld2D::ReadAngle(const Rigidbody2D& rb, float& degrees) const {
    const Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec || !IsAlive(rec->transform)) return false;
    // A transform moved by code since the last step is ahead of the body; it is what the body will be.
    if (PoseKey(rec->transform, nullptr) != rec->poseKey) return false;
    degrees = rec->body->GetAngle() * Mathf::Rad2Deg;
    return true;
}

// Only notes the target; the body does not move here. Position and angle have separate flags, so
// setting one keeps a pending request for the other, and a later target replaces an earlier one.
void PhysicsWorld2D::Move(const Rigidbody2D& rb, const Vector2* position, const float* degrees) {
    Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec) return;
    if (position) {
        rec->movePosition = true;
        rec->moveTarget = ToB2(*position);
    }
    if (degrees) {
        rec->moveRotation = true;
        rec->moveAngle = *degrees * Mathf::Deg2Rad;
    }
}

void PhysicsWorld2D::ApplyForce(const Rigidbody2D& rb, const Vector2& force, const Vector2* at,
                                ForceMode2D mode) {
    Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec) return;
    b2Body* body = rec->body;
    // A force through the centre of mass does not turn the body. Off centre it does: (0, 2)
    // applied 3 units to the right of the centre gives a torque of 3 * 2 = 6.
    const b2Vec2 point = at ? ToB2(*at) : body->GetWorldCenter();
    // An impulse changes the velocity at once, 6 on a mass of 2 adding 3, while a force acts over
    // the next step. The final true wakes a sleeping body, which would otherwise ignore either.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), point, true);
    else
        body->ApplyForce(ToB2(force), point, true);
}

// The amount goes to the library unconverted, unlike angular velocities: an angular impulse of 4
// on an inertia of 2 adds 2 radians per second.
void PhysicsWorld2D::ApplyTorque(const Rigidbody2D& rb, float torque, ForceMode2D mode) {
    Impl::BodyRec* rec = impl_->Find(rb);
    if (!rec) return;
    if (mode == ForceMode2D::Impulse)
        rec->body->ApplyAngularImpulse(torque, true);
    else
        rec->body->ApplyTorque(torque, true);
}

bool PhysicsWorld2D::IsAwake(const Rigidbody2D& rb) const {
    const Impl::BodyRec* rec = impl_->Find(rb);
    // A body that is not simulated counts as asleep, whatever its own awake flag says.
    return rec && rec->body->IsEnabled() && rec->body->IsAwake();
}

void PhysicsWorld2D::WakeUp(const Rigidbody2D& rb) {
    if (Impl::BodyRec* rec = impl_->Find(rb); rec && rec->body->GetType() != b2_staticBody)
        rec->body->SetAwake(true);
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    // Makes only the record, with no body or fixture yet. New records go to the end of the list,
    // which keeps the colliders in joining order.
    if (impl_->colliderOf.count(&collider) || !IsAlive(collider.transform())) return;
    auto rec = std::make_unique<Impl::ColliderRec>();
    rec->collider = &collider;
    impl_->colliderOf[&collider] = rec.get();
    impl_->colliders.push_back(std::move(rec));
}

void PhysicsWorld2D::RemoveCollider(const Collider2D& collider) {
    auto it = impl_->colliderOf.find(&collider);
    if (it == impl_->colliderOf.end()) return;
    Impl::ColliderRec* rec = it->second;
    // Detach needs the record alive, so it comes before the map entry and the owning list entry
    // are dropped.
    impl_->Detach(*rec);
    impl_->colliderOf.erase(it);
    std::erase_if(impl_->colliders, [rec](const auto& c) { return c.get() == rec; });
    // Leaving sends no exit: the pairs go without a word.
    std::erase_if(impl_->pairs, [&](const auto& entry) {
        // The collider may be on either side of a pair; an entry left behind would keep a raw
        // pointer to one that has gone.
        return entry.second.rawA == &collider || entry.second.rawB == &collider;
    });
}

// Several changes in a row set the same flag and so need just one rebuild. A collider that has not
// joined is ignored, as its current values are read when its fixtures are built.
void PhysicsWorld2D::ColliderChanged(const Collider2D& collider) {
    auto it = impl_->colliderOf.find(&collider);
    if (it != impl_->colliderOf.end()) it->second->dirty = true;
}

}  // namespace engine
