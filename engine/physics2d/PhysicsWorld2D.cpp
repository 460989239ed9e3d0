#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

// The solver settings the original engine ships with.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// Shapes smaller than this cannot be simulated; the library would stop on them, so they are left out.
constexpr float kMinArea = 1.0e-6f;
constexpr float kMinRadius = 1.0e-5f;
// The library merges polygon points closer than half a linear slop; merging a little earlier here means every
// hull accepted below is one the library accepts too.
constexpr float kWeldDistance = 0.6f * b2_linearSlop;
// A query ray longer than this is cut to it (an infinite ray has no end point to hand to the library).
constexpr float kMaxRayLength = 1.0e6f;
constexpr std::size_t kMaxContactsPerPair = 8;

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 ToVector2(const b2Vec2& v) {
    return {v.x, v.y};
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

float WrapAngle(float radians) {
    if (!Finite(radians)) return 0.0f;
    return std::remainder(radians, 2.0f * b2_pi);
}

bool InMask(int layer, int mask) {
    if (layer < 0 || layer > 31) return mask == Physics2D::AllLayers;
    return ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

/// A transform's place in the plane: x, y and the z angle in radians.
struct PlanePose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
};

/// Non-finite values (a broken scene) count as the origin, which the library can live with.
PlanePose PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    const float angle = t.eulerAngles().z * Mathf::Deg2Rad;
    if (!Finite(p.x) || !Finite(p.y) || !Finite(angle)) return {};
    return {{p.x, p.y}, angle};
}

bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

/// Identity of the chain of transforms from `t` to the root: changes when anything in it is reparented.
std::uint64_t HierarchyKey(const Transform* t) {
    std::uint64_t h = 0;
    for (; t; t = t->parent()) h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
    return h;
}

/// Changes whenever the pose of a transform from `t` up to, but not including, `stop` changes.
std::uint64_t PoseKey(const Transform* t, const Transform* stop) {
    std::uint64_t h = 1;
    for (; t && t != stop; t = t->parent()) {
        h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
        h = Mix(h, t->version());
    }
    return h;
}

/// The convex hull of the points with near-duplicates merged; false when what is left has no area to
/// simulate.
bool ConvexHull(std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : points) {
        if (!p.IsValid()) return false;
        const bool duplicate = std::any_of(welded.begin(), welded.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
        });
        if (!duplicate) welded.push_back(p);
    }
    if (welded.size() < 3) return false;
    std::sort(welded.begin(), welded.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain, counter-clockwise, collinear points dropped.
    std::vector<b2Vec2> hull(2 * welded.size());
    std::size_t k = 0;
    const auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
        return b2Cross(a - o, b - o);
    };
    for (std::size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) --k;
        hull[k++] = welded[i];
    }
    for (std::size_t i = welded.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0.0f) --k;
        hull[k++] = welded[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0.0f;
    for (std::size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    if (0.5f * area <= kMinArea) return false;
    points = std::move(hull);
    return true;
}

const char* const kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
const char* const kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};

PhysicsWorld2D*& WorldSlot() {
    // Never destroyed at exit: scene objects torn down then may still ask for it.
    static PhysicsWorld2D* world = nullptr;
    return world;
}
unsigned worldGeneration = 0;

const bool worldResetRegistered = Statics::Register([] {
    delete WorldSlot();
    WorldSlot() = nullptr;
    ++worldGeneration;
});

}  // namespace

// ---------------------------------------------------------------- state

struct PhysicsWorld2D::Impl {
    struct ColliderRec;

    /// A body of the simulation: a Rigidbody2D's, or the fixed body of one collider that has none.
    struct BodyRec {
        Rigidbody2D* component = nullptr;  // null for a collider's own fixed body
        Transform* transform = nullptr;
        b2Body* body = nullptr;
        unsigned long long serial = 0;
        std::uint64_t poseKey = 0;  // PoseKey of the transform when the body was last put in line with it
        Vector2 scale{1.0f, 1.0f};
        std::vector<ColliderRec*> colliders;
        bool massDirty = false;
        // Motion bookkeeping of one step.
        b2Transform lastPose;         // pose at the end of the last step (or when made)
        b2Transform stepStart;        // pose the step began from, after the transform was followed
        b2Vec2 drivenVelocity{0, 0};  // what moving the transform by code amounted to since that step
        float drivenAngular = 0.0f;
        b2Vec2 preVelocity{0, 0};  // velocity before the step, when the contacts were evaluated
        float preAngular = 0.0f;
        bool movePosition = false, moveRotation = false;
        b2Vec2 moveTarget{0, 0};
        float moveAngle = 0.0f;
    };

    /// A collider and the fixtures its shape became on its host body.
    struct ColliderRec {
        Collider2D* collider = nullptr;
        BodyRec* host = nullptr;
        BodyRec* ownHost = nullptr;  // the host when it is the collider's own fixed body
        std::vector<b2Fixture*> fixtures;
        std::uint64_t hierarchyKey = 0;
        std::uint64_t localKey = 0;  // PoseKey from the collider up to its host's transform
        bool resolve = true;         // find the host again
        bool dirty = true;           // build the fixtures again
    };

    using PairKey = std::tuple<int, int, bool>;  // lower instance id, higher, trigger
    struct PairState {
        Ref<Collider2D> a, b;
        const Collider2D* rawA = nullptr;
        const Collider2D* rawB = nullptr;
        Vector2 relativeVelocity;  // b's velocity minus a's
    };
    struct Touch {
        ColliderRec* a = nullptr;
        ColliderRec* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint2D> points;  // as a receives them
        Vector2 relativeVelocity;
        bool hasVelocity = false;
    };
    enum Kind { Enter = 0, Stay = 1, Exit = 2 };
    struct Event {
        Kind kind = Enter;
        bool trigger = false;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        std::vector<ContactPoint2D> points;
        Vector2 relativeVelocity;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::unordered_map<const Rigidbody2D*, BodyRec*> bodyOf;
    std::unordered_map<const Collider2D*, ColliderRec*> colliderOf;
    std::map<PairKey, PairState> pairs;
    unsigned long long nextSerial = 1;
    std::vector<Collider2D::Piece> scratchPieces;

    BodyRec* Find(const Rigidbody2D& rb) const {
        auto it = bodyOf.find(&rb);
        return it == bodyOf.end() ? nullptr : it->second;
    }
    static ColliderRec* RecOf(b2Fixture* f) {
        return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
    }
    static BodyRec* RecOf(b2Body* b) { return reinterpret_cast<BodyRec*>(b->GetUserData().pointer); }

    BodyRec* MakeBody(Transform* transform, Rigidbody2D* component, b2BodyType type) {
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
        rec->poseKey = PoseKey(transform, nullptr);
        const Vector3 s = transform->lossyScale();
        rec->scale = {s.x, s.y};
        rec->lastPose = rec->body->GetTransform();
        BodyRec* raw = rec.get();
        bodies.push_back(std::move(rec));
        return raw;
    }

    void DestroyFixtures(ColliderRec& c) {
        if (c.host)
            for (b2Fixture* f : c.fixtures) c.host->body->DestroyFixture(f);
        c.fixtures.clear();
        if (c.host) c.host->massDirty = true;
    }

    void Detach(ColliderRec& c) {
        DestroyFixtures(c);
        if (c.host) std::erase(c.host->colliders, &c);
        c.host = nullptr;
        if (c.ownHost) {
            DestroyBody(c.ownHost);
            c.ownHost = nullptr;
        }
    }

    void DestroyBody(BodyRec* rec) {
        for (ColliderRec* c : rec->colliders) {
            c->fixtures.clear();  // the library frees them with the body
            c->host = nullptr;
            c->resolve = true;
        }
        world.DestroyBody(rec->body);
        std::erase_if(bodies, [rec](const auto& b) { return b.get() == rec; });
    }

    /// The registered rigid body on the collider's object or the nearest parent.
    BodyRec* UserBodyFor(const Collider2D& collider) const {
        for (const GameObject* go = collider.gameObject(); go; go = go->Parent())
            for (Rigidbody2D* rb : go->GetComponents<Rigidbody2D>())
                if (BodyRec* rec = Find(*rb)) return rec;
        return nullptr;
    }

    void Resolve(ColliderRec& c) {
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
        c.dirty = true;
    }

    void BuildFixtures(ColliderRec& c) {
        DestroyFixtures(c);
        c.dirty = false;
        if (!c.host) return;
        Transform* t = c.collider->transform();
        c.localKey = PoseKey(t, c.host->transform);
        scratchPieces.clear();
        c.collider->GetPieces(scratchPieces);
        const b2Transform bodyXf = c.host->body->GetTransform();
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
                c.fixtures.push_back(c.host->body->CreateFixture(&def));
            } else {
                if (piece.points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) continue;
                points.clear();
                for (const Vector2& p : piece.points) points.push_back(toBody(p));
                if (!ConvexHull(points)) continue;
                b2PolygonShape polygon;
                polygon.Set(points.data(), static_cast<int>(points.size()));
                def.shape = &polygon;
                c.fixtures.push_back(c.host->body->CreateFixture(&def));
            }
        }
        c.host->massDirty = true;
        WakeAround(*c.host->body);
    }

    void UpdateMass(BodyRec& rec) {
        rec.massDirty = false;
        if (!rec.component || rec.body->GetType() != b2_dynamicBody) return;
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

    void ApplySettings(BodyRec& rec) {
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
        if (type != b2_staticBody) body->SetAwake(true);
    }

    /// Wakes the body and whatever rests against it or under its shapes. The library updates no pair of which
    /// neither side is awake, so a fixed shape moved away from (or made around) a sleeping body would keep
    /// the pair's old state.
    void WakeAround(b2Body& body) {
        for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
        if (body.GetType() != b2_staticBody) {
            body.SetAwake(true);  // an awake side is enough for the library to update the pair
            return;
        }
        struct Waker : b2QueryCallback {
            bool ReportFixture(b2Fixture* fixture) override {
                if (fixture->GetBody()->GetType() != b2_staticBody) fixture->GetBody()->SetAwake(true);
                return true;
            }
        } waker;
        if (!body.IsEnabled()) return;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            world.QueryAABB(&waker, f->GetAABB(0));
    }

    /// Puts a body where its transform says, when the transform moved since the two were last lined up.
    void FollowTransform(BodyRec& rec) {
        if (!IsAlive(rec.transform)) return;
        const std::uint64_t key = PoseKey(rec.transform, nullptr);
        if (key == rec.poseKey) return;
        rec.poseKey = key;
        const PlanePose pose = PoseOf(*rec.transform);
        rec.body->SetTransform(pose.position, pose.angle);
        WakeAround(*rec.body);
        const Vector3 s = rec.transform->lossyScale();
        const Vector2 scale{s.x, s.y};
        if (scale != rec.scale) {
            rec.scale = scale;
            for (ColliderRec* c : rec.colliders) c->dirty = true;
        }
    }

    void Sync() {
        for (auto& c : colliders) {
            if (!c->resolve && HierarchyKey(c->collider->transform()) != c->hierarchyKey) c->resolve = true;
            if (c->resolve) Resolve(*c);
        }
        for (auto& b : bodies) FollowTransform(*b);
        for (auto& c : colliders) {
            if (!c->host) continue;
            if (c->dirty || PoseKey(c->collider->transform(), c->host->transform) != c->localKey)
                BuildFixtures(*c);
        }
        for (auto& b : bodies)
            if (b->massDirty) UpdateMass(*b);
    }

    /// Writes the simulated pose to the transform: x and y, and the z angle with the x and y angles kept.
    void WriteBack(BodyRec& rec) {
        if (!IsAlive(rec.transform)) return;
        const b2Transform& xf = rec.body->GetTransform();
        // Not moved by the simulation: asleep, or driven by its transform.
        if (SamePose(xf, rec.stepStart)) return;
        Transform& t = *rec.transform;
        const Vector3 p = t.position();
        t.SetPosition({xf.p.x, xf.p.y, p.z});
        const Vector3 e = t.eulerAngles();
        t.SetRotation(Quaternion::Euler(e.x, e.y, rec.body->GetAngle() * Mathf::Rad2Deg));
        rec.poseKey = PoseKey(rec.transform, nullptr);
    }

    b2Vec2 PointVelocity(const BodyRec* rec, const b2Vec2& p) const {
        if (!rec) return {0.0f, 0.0f};
        const b2Vec2 fromCenter = p - rec->body->GetWorldCenter();
        const b2Vec2 fromOrigin = p - rec->body->GetPosition();
        return rec->preVelocity + b2Cross(rec->preAngular, fromCenter) + rec->drivenVelocity +
               b2Cross(rec->drivenAngular, fromOrigin);
    }

    void AddTouch(std::map<PairKey, Touch>& touches, ColliderRec* a, ColliderRec* b, bool trigger,
                  const b2WorldManifold* wm, const b2Manifold* m) {
        if (a == b || a->collider == b->collider) return;
        bool flip = a->collider->GetInstanceID() > b->collider->GetInstanceID();
        if (flip) std::swap(a, b);
        const PairKey key{a->collider->GetInstanceID(), b->collider->GetInstanceID(), trigger};
        Touch& touch = touches[key];
        touch.a = a;
        touch.b = b;
        touch.trigger = trigger;
        if (trigger || !wm || !m) return;
        // The library's normal points from its first fixture to its second; the receiver `a` wants it towards
        // itself.
        const b2Vec2 normalAtoB = flip ? -wm->normal : wm->normal;
        for (int i = 0; i < m->pointCount && touch.points.size() < kMaxContactsPerPair; ++i) {
            const b2Vec2 p = wm->points[i];
            const b2Vec2 rel = PointVelocity(b->host, p) - PointVelocity(a->host, p);
            ContactPoint2D cp;
            cp.point = ToVector2(p);
            cp.normal = ToVector2(-normalAtoB);
            cp.separation = wm->separations[i];
            cp.normalImpulse = m->points[i].normalImpulse;
            cp.relativeVelocity = ToVector2(rel);
            touch.points.push_back(cp);
            if (!touch.hasVelocity) {
                touch.relativeVelocity = cp.relativeVelocity;
                touch.hasVelocity = true;
            }
        }
    }

    /// Pairs the library leaves alone because neither side is dynamic: a kinematic body against fixed or
    /// other kinematic colliders (the prize wheel turned by its transform under its pointer).
    void CollectKinematicTouches(std::map<PairKey, Touch>& touches) {
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                found.push_back(fixture);
                return true;
            }
        } query;
        for (auto& rec : bodies) {
            b2Body* body = rec->body;
            if (!rec->component || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                query.found.clear();
                world.QueryAABB(&query, f->GetAABB(0));
                for (b2Fixture* g : query.found) {
                    b2Body* other = g->GetBody();
                    if (other == body || other->GetType() == b2_dynamicBody || !other->IsEnabled()) continue;
                    const BodyRec* otherRec = RecOf(other);
                    if (other->GetType() == b2_kinematicBody && otherRec->component &&
                        otherRec->serial < rec->serial)
                        continue;  // that body's own pass has this pair
                    const bool trigger = f->IsSensor() || g->IsSensor();
                    const b2Transform& xfA = body->GetTransform();
                    const b2Transform& xfB = other->GetTransform();
                    if (trigger) {
                        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xfA, xfB))
                            AddTouch(touches, RecOf(f), RecOf(g), true, nullptr, nullptr);
                        continue;
                    }
                    TouchSolid(touches, f, xfA, g, xfB);
                }
            }
        }
    }

    /// Adds the pair of two solid fixtures when their shapes touch, with the points the library would give.
    void TouchSolid(std::map<PairKey, Touch>& touches, b2Fixture* f, b2Transform xf, b2Fixture* g,
                    b2Transform xg) {
        // The library collides a polygon with a circle in that order only.
        if (f->GetShape()->GetType() == b2Shape::e_circle && g->GetShape()->GetType() != b2Shape::e_circle) {
            std::swap(f, g);
            std::swap(xf, xg);
        }
        const b2Shape* a = f->GetShape();
        const b2Shape* b = g->GetShape();
        b2Manifold m;
        m.pointCount = 0;
        if (a->GetType() == b2Shape::e_circle)
            b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xf,
                             static_cast<const b2CircleShape*>(b), xg);
        else if (b->GetType() == b2Shape::e_circle)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xf,
                                      static_cast<const b2CircleShape*>(b), xg);
        else
            b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xf,
                              static_cast<const b2PolygonShape*>(b), xg);
        if (m.pointCount == 0) return;
        b2WorldManifold wm;
        wm.Initialize(&m, xf, a->m_radius, xg, b->m_radius);
        AddTouch(touches, RecOf(f), RecOf(g), false, &wm, &m);
    }

    void CollectTouches(std::map<PairKey, Touch>& touches) {
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            b2Fixture* fa = c->GetFixtureA();
            b2Fixture* fb = c->GetFixtureB();
            const bool trigger = fa->IsSensor() || fb->IsSensor();
            if (trigger) {
                AddTouch(touches, RecOf(fa), RecOf(fb), true, nullptr, nullptr);
                continue;
            }
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            AddTouch(touches, RecOf(fa), RecOf(fb), false, &wm, c->GetManifold());
        }
        CollectKinematicTouches(touches);
    }

    /// Compares this step's touching pairs with the last step's and lists the callbacks to send.
    std::vector<Event> Diff(std::map<PairKey, Touch>& touches) {
        std::vector<Event> exits, enters, stays;
        const auto makeEvent = [](Kind kind, bool trigger, Collider2D* a, Collider2D* b) {
            Event e;
            e.kind = kind;
            e.trigger = trigger;
            e.a = a;
            e.b = b;
            return e;
        };
        for (auto& [key, state] : pairs) {
            if (touches.count(key)) continue;
            Collider2D* a = state.a.get();
            Collider2D* b = state.b.get();
            if (!a || !b) continue;
            Event e = makeEvent(Exit, std::get<2>(key), a, b);
            e.bodyA = a->attachedRigidbody();
            e.bodyB = b->attachedRigidbody();
            e.relativeVelocity = state.relativeVelocity;
            exits.push_back(std::move(e));
        }
        std::map<PairKey, PairState> next;
        for (auto& [key, touch] : touches) {
            auto previous = pairs.find(key);
            PairState state;
            state.a = touch.a->collider;
            state.b = touch.b->collider;
            state.rawA = touch.a->collider;
            state.rawB = touch.b->collider;
            state.relativeVelocity = touch.hasVelocity         ? touch.relativeVelocity
                                     : previous != pairs.end() ? previous->second.relativeVelocity
                                                               : Vector2{};
            Event e = makeEvent(previous == pairs.end() ? Enter : Stay, touch.trigger, touch.a->collider,
                                touch.b->collider);
            e.bodyA = touch.a->host ? touch.a->host->component : nullptr;
            e.bodyB = touch.b->host ? touch.b->host->component : nullptr;
            e.points = std::move(touch.points);
            e.relativeVelocity = state.relativeVelocity;
            (e.kind == Enter ? enters : stays).push_back(std::move(e));
            next.emplace(key, std::move(state));
        }
        pairs = std::move(next);
        // Exits first, so that an object passing from one trigger into the next hears them in that order.
        std::vector<Event> events = std::move(exits);
        for (auto& e : enters) events.push_back(std::move(e));
        for (auto& e : stays) events.push_back(std::move(e));
        return events;
    }

    bool Accepts(const Collider2D* c, int layerMask) const {
        return IsAlive(c) && InMask(c->gameObject()->layer, layerMask) &&
               (!c->isTrigger() || Physics2D::queriesHitTriggers);
    }
};

// ---------------------------------------------------------------- dispatch

namespace {

bool Usable(const Collider2D* c) {
    return IsAlive(c) && c->isActiveAndEnabled();
}

/// Every behaviour on the collider's object and on its rigid body's object, disabled ones included as the
/// original engine does, so that a behaviour can switch itself on in response to a contact.
std::vector<Ref<MonoBehaviour>> Receivers(Collider2D* self, Rigidbody2D* body) {
    std::vector<Ref<MonoBehaviour>> found;
    const auto add = [&](GameObject* go) {
        for (MonoBehaviour* mb : go->GetComponents<MonoBehaviour>()) found.emplace_back(mb);
    };
    add(self->gameObject());
    if (IsAlive(body) && body->gameObject() != self->gameObject()) add(body->gameObject());
    return found;
}

template <class Event>
void Dispatch(const std::vector<Event>& events, unsigned generation) {
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            if (worldGeneration != generation) return;  // a callback reset the engine
            Collider2D* self = (side == 0 ? e.a : e.b).get();
            Collider2D* other = (side == 0 ? e.b : e.a).get();
            if (!Usable(self) || !Usable(other)) break;
            Rigidbody2D* selfBody = (side == 0 ? e.bodyA : e.bodyB).get();
            Rigidbody2D* otherBody = (side == 0 ? e.bodyB : e.bodyA).get();
            const int kind = static_cast<int>(e.kind);
            const auto receivers = Receivers(self, selfBody);
            if (e.trigger) {
                for (const auto& ref : receivers) {
                    MonoBehaviour* mb = ref.get();
                    if (!mb || !Usable(self) || !Usable(other) || worldGeneration != generation) continue;
                    Engine::Get().Guard(mb, kTriggerNames[kind], [&] {
                        if (kind == 0)
                            mb->OnTriggerEnter2D(other);
                        else if (kind == 1)
                            mb->OnTriggerStay2D(other);
                        else
                            mb->OnTriggerExit2D(other);
                    });
                }
                continue;
            }
            std::vector<ContactPoint2D> points = e.points;
            Vector2 relative = e.relativeVelocity;
            if (side == 1) {
                for (ContactPoint2D& p : points) {
                    p.normal = -p.normal;
                    p.relativeVelocity = -p.relativeVelocity;
                }
                relative = -relative;
            }
            const Collision2D collision(other, self, otherBody, selfBody, relative, std::move(points));
            for (const auto& ref : receivers) {
                MonoBehaviour* mb = ref.get();
                if (!mb || !Usable(self) || !Usable(other) || worldGeneration != generation) continue;
                Engine::Get().Guard(mb, kCollisionNames[kind], [&] {
                    if (kind == 0)
                        mb->OnCollisionEnter2D(collision);
                    else if (kind == 1)
                        mb->OnCollisionStay2D(collision);
                    else
                        mb->OnCollisionExit2D(collision);
                });
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- the world

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Get() {
    (void)worldResetRegistered;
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
    if (impl_->Find(rb) || !IsAlive(rb.transform())) return;
    Impl::BodyRec* rec = impl_->MakeBody(rb.transform(), &rb, b2_dynamicBody);
    impl_->bodyOf[&rb] = rec;
    impl_->ApplySettings(*rec);
    if (rec->body->GetType() != b2_staticBody) {
        rec->body->SetLinearVelocity(ToB2(rb.velocity_));
        rec->body->SetAngularVelocity(rb.angularVelocity_ * Mathf::Deg2Rad);
    }
    // Colliders on this object or below it may have moved with another body, or been fixed, until now.
    for (auto& c : impl_->colliders) c->resolve = true;
}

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
    const b2Vec2 point = at ? ToB2(*at) : body->GetWorldCenter();
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), point, true);
    else
        body->ApplyForce(ToB2(force), point, true);
}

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
    return rec && rec->body->IsEnabled() && rec->body->IsAwake();
}

void PhysicsWorld2D::WakeUp(const Rigidbody2D& rb) {
    if (Impl::BodyRec* rec = impl_->Find(rb); rec && rec->body->GetType() != b2_staticBody)
        rec->body->SetAwake(true);
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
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
    impl_->Detach(*rec);
    impl_->colliderOf.erase(it);
    std::erase_if(impl_->colliders, [rec](const auto& c) { return c.get() == rec; });
    // Leaving sends no exit: the pairs go without a word.
    std::erase_if(impl_->pairs, [&](const auto& entry) {
        return entry.second.rawA == &collider || entry.second.rawB == &collider;
    });
}

void PhysicsWorld2D::ColliderChanged(const Collider2D& collider) {
    auto it = impl_->colliderOf.find(&collider);
    if (it != impl_->colliderOf.end()) it->second->dirty = true;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld2D::Sync() {
    impl_->Sync();
}

void PhysicsWorld2D::Step(float seconds) {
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
        rec->preVelocity = body->GetLinearVelocity();
        rec->preAngular = body->GetAngularVelocity();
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
                velocity = inverse * delta;
            }
        }
        if (rec->moveRotation && Finite(rec->moveAngle)) {
            const float delta = WrapAngle(rec->moveAngle - body->GetAngle());
            if (delta * delta > b2_maxRotationSquared) {
                teleport = true;
                angle = body->GetAngle() + delta;
            } else {
                angular = inverse * delta;
            }
        }
        if (teleport) body->SetTransform(position, angle);
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(angular);
        body->SetAwake(true);
        restores.push_back(restore);
        rec->movePosition = rec->moveRotation = false;
    }

    s.world.Step(seconds, kVelocityIterations, kPositionIterations);

    for (const Restore& r : restores) {
        r.body->SetLinearVelocity(r.velocity);
        r.body->SetAngularVelocity(r.angular);
    }
    for (auto& rec : s.bodies) {
        if (rec->component && rec->body->GetType() != b2_staticBody) s.WriteBack(*rec);
        rec->lastPose = rec->body->GetTransform();
    }

    std::map<Impl::PairKey, Impl::Touch> touches;
    s.CollectTouches(touches);
    const std::vector<Impl::Event> events = s.Diff(touches);
    // From here on callbacks run game code, which may add, hide or destroy anything, this world included.
    Dispatch(events, worldGeneration);
}

// ---------------------------------------------------------------- queries

RaycastHit2D PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                     int layerMask) {
    RaycastHit2D hit;
    const Vector2 dir = direction.normalized();
    if (!Finite(origin) || !Finite(dir) || dir.sqrMagnitude() == 0.0f || std::isnan(distance)) return hit;
    Sync();
    const float length = std::clamp(distance, 0.0f, kMaxRayLength);
    // A ray that starts inside a collider hits that collider at once.
    const std::vector<Collider2D*> inside = Overlap(origin, 0.0f, layerMask);
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    if (length <= 0.0f) return hit;
    struct Ray : b2RayCastCallback {
        const Impl* impl = nullptr;
        int mask = 0;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            if (!impl->Accepts(Impl::RecOf(fixture)->collider, mask)) return -1.0f;  // look past it
            if (!best || f < fraction) {
                best = fixture;
                point = p;
                normal = n;
                fraction = f;
            }
            return f;  // only nearer hits from here on
        }
    } ray;
    ray.impl = impl_.get();
    ray.mask = layerMask;
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = from + length * ToB2(dir);
    impl_->world.RayCast(&ray, from, to);
    if (!ray.best) return hit;
    hit.collider = Impl::RecOf(ray.best)->collider;
    hit.point = ToVector2(ray.point);
    hit.normal = ToVector2(ray.normal);
    hit.fraction = ray.fraction;
    hit.distance = ray.fraction * length;
    return hit;
}

std::vector<Collider2D*> PhysicsWorld2D::Overlap(const Vector2& point, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    if (!Finite(point) || !Finite(radius)) return found;
    Sync();
    const float r = std::max(radius, 0.0f);
    const b2Vec2 p = ToB2(point);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
    } query;
    b2AABB box;
    const b2Vec2 reach(std::max(r, b2_linearSlop), std::max(r, b2_linearSlop));
    box.lowerBound = p - reach;
    box.upperBound = p + reach;
    impl_->world.QueryAABB(&query, box);
    b2CircleShape circle;
    circle.m_p.SetZero();
    circle.m_radius = r;
    b2Transform at;
    at.Set(p, 0.0f);
    for (b2Fixture* f : query.fixtures) {
        Collider2D* c = Impl::RecOf(f)->collider;
        if (!impl_->Accepts(c, layerMask) || std::find(found.begin(), found.end(), c) != found.end())
            continue;
        const bool touching =
            r <= 0.0f ? f->TestPoint(p)
                      : b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
        if (touching) found.push_back(c);
    }
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
}

}  // namespace engine
