// PhysicsWorld2D: a step's touching pairs and the callbacks they make.

#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <map>
#include <tuple>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using namespace physics_world2d;

namespace {

// Limit for one collider pair over all its fixture contacts in a step, not for one contact. At two
// points a manifold, four touching pieces of a compound shape already fill it.
constexpr std::size_t kMaxContactsPerPair = 8;

// Both name tables are indexed by the numeric value of Kind, so their order has to stay Enter 0,
// Stay 1, Exit 2.
const char* const kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
const char* const kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};

// The liveness test stands first so that short-circuiting keeps the second call off a collider
// that failed it.
bool Usable(const Collider2D* c) {
    return IsAlive(c) && c->isActiveAndEnabled();
}

/// Every behaviour on the collider's object and on its rigid body's object, disabled ones included as the
/// original engine does, so that a behaviour can switch itself on in response to a contact.
std::vector<Ref<MonoBehaviour>> Receivers(Collider2D* self, Rigidbody2D* body) {
    // Held as references, not raw pointers, because an earlier callback can destroy a behaviour
    // further down the list; Dispatch resolves each one just before its call.
    std::vector<Ref<MonoBehaviour>> found;
    const auto add = [&](GameObject* go) {
        for (MonoBehaviour* mb : go->GetComponents<MonoBehaviour>()) found.emplace_back(mb);
    };
    add(self->gameObject());
    // When the body sits on the collider's own object the second add is skipped, or each behaviour
    // there would be called twice for one contact.
    if (IsAlive(body) && body->gameObject() != self->gameObject()) add(body->gameObject());
    return found;
}

}  // namespace

// Adds up two motions: the solver's velocity, which turns about the centre of mass, and the one
// implied by moving the transform from code, which turns about the body's origin. A null record
// counts as standing still. With preVelocity (1, 0), preAngular 2, no driven motion and p one unit
// right of the centre, the result is (1, 0) + (0, 2) = (1, 2).
b2Vec2 PhysicsWorld2D::Impl::PointVelocity(const BodyRec* rec, const b2Vec2& p) const {
    if (!rec) return {0.0f, 0.0f};
    const b2Vec2 fromCenter = p - rec->body->GetWorldCenter();
    const b2Vec2 fromOrigin = p - rec->body->GetPosition();
    return rec->preVelocity + b2Cross(rec->preAngular, fromCenter) + rec->drivenVelocity +
           b2Cross(rec->drivenAngular, fromOrigin);
}

// Folds one fixture contact into the entry of its collider pair. Ordering the two by instance id
// gives the same key whichever fixture the library names first, and Diff depends on that to
// recognise a pair from step to step. Colliders 12 and 7 are swapped and stored under (7, 12,
// trigger).
void PhysicsWorld2D::Impl::AddTouch(std::map<PairKey, Touch>& touches, ColliderRec* a, ColliderRec* b,
                                    bool trigger, const b2WorldManifold* wm, const b2Manifold* m) {
    if (a == b || a->collider == b->collider) return;
    bool flip = a->collider->GetInstanceID() > b->collider->GetInstanceID();
    if (flip) std::swap(a, b);
    const PairKey key{a->collider->GetInstanceID(), b->collider->GetInstanceID(), trigger};
    // Finds or creates the entry, so further fixtures of the same two colliders add their points
    // to it instead of making a second pair.
    Touch& touch = touches[key];
    touch.a = a;
    touch.b = b;
    touch.trigger = trigger;
    // A trigger pair ends here: the entry alone tells Diff that the two touch, and it carries
    // neither points nor velocity.
    if (trigger || !wm || !m) return;
    // The library's normal points from its first fixture to its second; the receiver `a` wants it towards
    // itself.
    const b2Vec2 normalAtoB = flip ? -wm->normal : wm->normal;
    // The size test counts points left by earlier fixtures of this pair as well, so whatever comes
    // after the limit is dropped.
    for (int i = 0; i < m->pointCount && touch.points.size() < kMaxContactsPerPair; ++i) {
        const b2Vec2 p = wm->points[i];
        // The velocity of b as seen from a; Dispatch turns the sign round for b's side. With a at
        // rest and b falling at 3, this is (0, -3).
        const b2Vec2 rel = PointVelocity(b->host, p) - PointVelocity(a->host, p);
        ContactPoint2D cp;
        cp.point = ToVector2(p);
        cp.normal = ToVector2(-normalAtoB);
        cp.separation = wm->separations[i];
        cp.normalImpulse = m->points[i].normalImpulse;
        cp.relativeVelocity = ToVector2(rel);
        touch.points.push_back(cp);
        // The first point recorded speaks for the whole pair; later points keep their own velocity
        // but leave this one alone.
        if (!touch.hasVelocity) {
            touch.relativeVelocity = cp.relativeVelocity;
            touch.hasVelocity = true;
        }
    }
}

// Works in two stages: a box query finds candidates near each fixture of a kinematic rigid body,
// then an exact shape test decides whether the pair is added.
void PhysicsWorld2D::Impl::CollectKinematicTouches(std::map<PairKey, Touch>& touches) {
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
            // One query object serves all fixtures, so the previous fixture's candidates must go
            // first.
            query.found.clear();
            // Child index 0 is enough because the circles and polygons handled here have a single
            // child each.
            world.QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : query.found) {
                b2Body* other = g->GetBody();
                // Pairs with a dynamic body are already in the library's contact list; taking them
                // here too would add their points twice.
                if (other == body || other->GetType() == b2_dynamicBody || !other->IsEnabled()) continue;
                const BodyRec* otherRec = RecOf(other);
                // Two kinematic rigid bodies find each other in both passes, and the one with the
                // lower serial keeps the pair. With serials 3 and 5, the pass of 5 skips it and
                // the pass of 3 adds it.
                if (other->GetType() == b2_kinematicBody && otherRec->component &&
                    otherRec->serial < rec->serial)
                    continue;  // that body's own pass has this pair
                const bool trigger = f->IsSensor() || g->IsSensor();
                const b2Transform& xfA = body->GetTransform();
                const b2Transform& xfB = other->GetTransform();
                if (trigger) {
                    // The boxes found by the query may overlap while the shapes do not, so a
                    // trigger still needs this yes-or-no test.
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xfA, xfB))
                        AddTouch(touches, RecOf(f), RecOf(g), true, nullptr, nullptr);
                    continue;
                }
                TouchSolid(touches, f, xfA, g, xfB);
            }
        }
    }
}

// The transforms are taken by value because they have to be swapped together with their fixtures.
// After a swap the normal runs from the new f to the new g, which is also the order in which
// AddTouch receives the records.
void PhysicsWorld2D::Impl::TouchSolid(std::map<PairKey, Touch>& touches, b2Fixture* f, b2Transform xf,
                                      b2Fixture* g, b2Transform xg) {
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
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xf, static_cast<const b2CircleShape*>(b),
                         xg);
    else if (b->GetType() == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xf,
                                  static_cast<const b2CircleShape*>(b), xg);
    else
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xf,
                          static_cast<const b2PolygonShape*>(b), xg);
    // No points means that only the boxes overlapped, so no entry is made and Diff sees the pair
    // as apart.
    if (m.pointCount == 0) return;
    b2WorldManifold wm;
    wm.Initialize(&m, xf, a->m_radius, xg, b->m_radius);
    AddTouch(touches, RecOf(f), RecOf(g), false, &wm, &m);
}

// Takes the library's own contacts first, then the pairs it never creates. Both feed the same map,
// so Diff need not know where a touch came from.
void PhysicsWorld2D::Impl::CollectTouches(std::map<PairKey, Touch>& touches) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The contact list also holds pairs whose bounding boxes overlap without the shapes
        // touching.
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

// Compares the key sets and then replaces the stored one. If the last step had pairs P and Q and
// this one has Q and R, the result is exit P, enter R, stay Q. The points are moved out of the
// touches, so the map is spent afterwards.
std::vector<PhysicsWorld2D::Impl::Event> PhysicsWorld2D::Impl::Diff(std::map<PairKey, Touch>& touches) {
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
        // An exit needs both colliders; if either reference has gone null the pair is forgotten
        // without a callback.
        if (!a || !b) continue;
        Event e = makeEvent(Exit, std::get<2>(key), a, b);
        // A pair that ended has no Touch to read the host from, so the bodies are asked of the
        // colliders. The velocity is the last one stored, and the list of points stays empty.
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
        // A touch without a velocity of its own keeps the one stored for the pair, and a new pair
        // starts from zero.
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
    // Replaced before any callback runs, so the next step compares with this set whatever the
    // callbacks do to the scene.
    pairs = std::move(next);
    // Exits first, so that an object passing from one trigger into the next hears them in that order.
    std::vector<Event> events = std::move(exits);
    for (auto& e : enters) events.push_back(std::move(e));
    for (auto& e : stays) events.push_back(std::move(e));
    return events;
}

// ---------------------------------------------------------------- dispatch

void PhysicsWorld2D::Impl::Dispatch(const std::vector<Event>& events, unsigned generation) {
    // Each event is told twice, first to the receivers of a with b as the other collider, then the
    // other way round. The loop reads only the caller's list and a global counter, never a member
    // of the world, which a callback may have replaced.
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            if (worldGeneration != generation) return;  // a callback reset the engine
            Collider2D* self = (side == 0 ? e.a : e.b).get();
            Collider2D* other = (side == 0 ? e.b : e.a).get();
            // Leaves the event altogether, since the second side would need the same two
            // colliders. This holds for exits too: once either collider is disabled, neither side
            // hears of it.
            if (!Usable(self) || !Usable(other)) break;
            Rigidbody2D* selfBody = (side == 0 ? e.bodyA : e.bodyB).get();
            Rigidbody2D* otherBody = (side == 0 ? e.bodyB : e.bodyA).get();
            const int kind = static_cast<int>(e.kind);
            // Collected anew for each side, so the second list reflects what the first side's
            // callbacks added or removed.
            const auto receivers = Receivers(self, selfBody);
            if (e.trigger) {
                for (const auto& ref : receivers) {
                    MonoBehaviour* mb = ref.get();
                    // Tested before every call because the previous receiver may have destroyed
                    // this behaviour, switched off a collider or reset the engine.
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
            // A copy, because the event is const and its points are needed again, unflipped, as
            // the starting point for the other side.
            std::vector<ContactPoint2D> points = e.points;
            Vector2 relative = e.relativeVelocity;
            // Events are stored from a's point of view. A normal of (0, 1) and a velocity of (0,
            // -3) for a become (0, -1) and (0, 3) for b.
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

}  // namespace engine
