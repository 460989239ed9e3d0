#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

std::uint64_t ContactReporter::KeyOf(const Collider* a, const Collider* b) {
    return KeyOf(a->GetInstanceID(), b->GetInstanceID());
}

std::size_t ContactReporter::FindPrevious(std::uint64_t key, std::uint32_t& hint) const {
    const std::size_t n = previousKeys_.size();
    const std::uint64_t* keys = previousKeys_.data();
    // Pairs that nothing disturbs keep their places from step to step.
    if (hint < n && keys[hint] == key) return hint;
    // A search without branches on the comparisons: the keys of a step are in no order the branch predictor
    // could learn.
    std::size_t first = 0;
    for (std::size_t len = n; len > 1;) {
        const std::size_t half = len / 2;
        first = keys[first + half] < key ? first + half : first;
        len -= half;
    }
    if (n > 0 && keys[first] < key) ++first;
    if (first >= n || keys[first] != key) return n;
    hint = static_cast<std::uint32_t>(first);
    return first;
}

std::size_t ContactReporter::FindSame(std::uint64_t key, unsigned serialA, unsigned serialB, bool trigger,
                                      std::uint32_t& hint) const {
    const std::size_t at = FindPrevious(key, hint);
    if (at >= previous_.size()) return at;
    const Pair& pair = previous_[at];
    return pair.serialA == serialA && pair.serialB == serialB && pair.trigger == trigger ? at
                                                                                         : previous_.size();
}

bool ContactReporter::Keep(std::uint64_t key, unsigned serialA, unsigned serialB, bool trigger,
                           std::uint32_t& hint) {
    const std::size_t at = FindSame(key, serialA, serialB, trigger, hint);
    if (at >= previous_.size()) return false;
    kept_[at] = 1;
    return true;
}

bool ContactReporter::StillThere(const Pair& pair) {
    return PhysicsWorld::ColliderBySerial(pair.serialA) && PhysicsWorld::ColliderBySerial(pair.serialB);
}

ContactReporter::Event ContactReporter::ExitOf(const Pair& pair) {
    Event e;
    e.phase = Phase::Exit;
    e.trigger = pair.trigger;
    Collider* a = PhysicsWorld::ColliderBySerial(pair.serialA);
    Collider* b = PhysicsWorld::ColliderBySerial(pair.serialB);
    e.a = a;
    e.b = b;
    e.bodyA = a->attachedRigidbody();
    e.bodyB = b->attachedRigidbody();
    return e;
}

void ContactReporter::Report(std::vector<Touch>& touches, const std::vector<Sides>& sides,
                             const std::vector<Point>& points) {
    const std::size_t before = previous_.size();
    kept_.resize(before);
    // Each touch goes on with a pair of the last step or starts one; only the new ones need sorting into
    // this step's pairs, and only the heard ones into the order of the callbacks.
    fresh_.clear();
    heard_.clear();
    for (std::uint32_t i = 0; i < touches.size(); ++i) {
        Touch& t = touches[i];
        std::uint32_t localHint = 0;
        const std::size_t at = FindSame(t.key, t.serialA, t.serialB, t.trigger, t.hint ? *t.hint : localHint);
        t.stayed = at < before;
        if (t.stayed)
            kept_[at] = 1;
        else
            fresh_.push_back({t.key, i});
        if (t.listened) heard_.push_back({t.key, i});
    }
    auto byKeyThenIndex = [](const Order& x, const Order& y) {
        return x.key != y.key ? x.key < y.key : x.index < y.index;
    };
    std::sort(fresh_.begin(), fresh_.end(), byKeyThenIndex);
    std::sort(heard_.begin(), heard_.end(), byKeyThenIndex);

    // The outbox is taken for this call: callbacks cannot step the world again, but nothing here relies on
    // it.
    Outbox box = std::move(spare_);
    box.Clear();
    // Exits go after the step's enters and stays, so that a receiver that clears a flag on an exit and sets
    // it on a stay ends the step right whichever pair sorts first.
    auto queue = [&](Event&& e) {
        const bool exit = e.phase == Phase::Exit;
        (e.trigger ? (exit ? box.triggerExits : box.triggers) : (exit ? box.collisionExits : box.collisions))
            .push_back(std::move(e));
    };

    // This step's pairs in key order: the last step's that touch again or were kept, and the new ones. A pair
    // of the last step that did neither has ended (a collider registered anew under the same key included).
    std::vector<Pair>& current = current_;
    current.clear();
    auto add = [&](const Pair& pair) {
        if (current.empty() || current.back().key != pair.key) current.push_back(pair);
    };
    std::size_t f = 0;
    auto addFreshBefore = [&](std::uint64_t key, bool all) {
        for (; f < fresh_.size() && (all || fresh_[f].key < key); ++f) {
            const Touch& t = touches[fresh_[f].index];
            add({t.key, t.serialA, t.serialB, t.trigger});
        }
    };
    for (std::size_t p = 0; p < before; ++p) {
        const Pair& pair = previous_[p];
        addFreshBefore(pair.key, false);
        if (kept_[p])
            add(pair);
        else if (StillThere(pair))
            queue(ExitOf(pair));
    }
    addFreshBefore(0, true);

    for (std::size_t i = 0; i < heard_.size();) {
        const Touch& first = touches[heard_[i].index];
        std::size_t end = i + 1;
        while (end < heard_.size() && heard_[end].key == first.key) ++end;
        Event e;
        e.phase = first.stayed ? Phase::Stay : Phase::Enter;
        e.trigger = first.trigger;
        const Sides& who = sides[first.sides];
        e.a = who.a;
        e.b = who.b;
        e.bodyA = who.bodyA;
        e.bodyB = who.bodyB;
        e.velocityA = who.velocityA;
        e.velocityB = who.velocityB;
        if (!first.trigger) {
            e.firstPoint = static_cast<std::uint32_t>(box.points.size());
            for (std::size_t k = i; k < end; ++k) {
                const Touch& t = touches[heard_[k].index];
                box.points.insert(box.points.end(), points.begin() + t.firstPoint,
                                  points.begin() + t.firstPoint + t.pointCount);
            }
            e.pointCount = static_cast<std::uint32_t>(box.points.size()) - e.firstPoint;
        }
        queue(std::move(e));
        i = end;
    }

    previous_.swap(current);
    previousKeys_.resize(previous_.size());
    for (std::size_t k = 0; k < previous_.size(); ++k) previousKeys_[k] = previous_[k].key;
    kept_.assign(previous_.size(), 0);

    // From here on callbacks run: nothing above is read again but the snapshot in the events.
    for (const std::vector<Event>* list :
         {&box.triggers, &box.triggerExits, &box.collisions, &box.collisionExits})
        for (const Event& e : *list) {
            Send(e, true, box);
            Send(e, false, box);
        }
    // The references go now, the room stays for the next step.
    box.Clear();
    spare_ = std::move(box);
}

void ContactReporter::Outbox::Clear() {
    triggers.clear();
    triggerExits.clear();
    collisions.clear();
    collisionExits.clear();
    points.clear();
    receivers.clear();
}

void ContactReporter::BuildCollision(const Event& e, bool sideA, const std::vector<Point>& points,
                                     Collision& c) {
    Collider* self = sideA ? e.a.get() : e.b.get();
    Collider* other = sideA ? e.b.get() : e.a.get();
    const float sign = sideA ? 1.0f : -1.0f;
    c.collider_ = other;
    c.rigidbody_ = sideA ? e.bodyB : e.bodyA;
    c.relativeVelocity_ = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    c.contacts_.clear();
    c.impulse_ = Vector3::zero();
    c.contacts_.reserve(e.pointCount);
    for (std::uint32_t k = 0; k < e.pointCount; ++k) {
        const Point& t = points[e.firstPoint + k];
        ContactPoint point;
        point.point = t.point;
        point.normal = t.normal * sign;
        point.separation = t.separation;
        point.thisCollider_ = self;
        point.otherCollider_ = other;
        c.contacts_.push_back(point);
        c.impulse_ += point.normal * t.impulse;
    }
}

void ContactReporter::Send(const Event& e, bool sideA, Outbox& box) {
    const Ref<Collider>& selfRef = sideA ? e.a : e.b;
    const Ref<Collider>& otherRef = sideA ? e.b : e.a;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody* body = (sideA ? e.bodyA : e.bodyB).get(); body && body->gameObject() != targets[0])
        targets[1] = body->gameObject();

    bool built = false;
    Collision& collision = box.collision;
    std::vector<Ref<MonoBehaviour>>& receivers = box.receivers;
    Engine& engine = Engine::Get();
    const int phase = e.phase == Phase::Enter ? 0 : e.phase == Phase::Stay ? 1 : 2;
    const auto callback = static_cast<MonoBehaviour::ContactCallback>(1u << (phase + (e.trigger ? 0 : 3)));
    for (GameObject* target : targets) {
        if (!IsAlive(target) || !target->activeInHierarchy() || !target->GetComponent<MonoBehaviour>())
            continue;
        // Behaviours whose class leaves this callback empty are left out; nothing is built for none.
        receivers.clear();
        target->VisitComponents<MonoBehaviour>([&](MonoBehaviour* mb) {
            if (mb->HearsContact(callback)) receivers.emplace_back(mb);
        });
        if (receivers.empty()) continue;
        if (!e.trigger && !built) {
            BuildCollision(e, sideA, box.points, collision);
            built = true;
        }
        // Disabled behaviours hear contacts too (they may switch themselves on in answer); hidden objects do
        // not.
        for (const Ref<MonoBehaviour>& ref : receivers) {
            MonoBehaviour* mb = ref.get();
            Collider* other = otherRef.get();
            if (!other) return;
            if (!mb || !IsAlive(target) || !target->activeInHierarchy()) continue;
            if (e.trigger) {
                switch (e.phase) {
                    case Phase::Enter:
                        engine.Guard(mb, "OnTriggerEnter", [&] { mb->OnTriggerEnter(other); });
                        break;
                    case Phase::Stay:
                        engine.Guard(mb, "OnTriggerStay", [&] { mb->OnTriggerStay(other); });
                        break;
                    case Phase::Exit:
                        engine.Guard(mb, "OnTriggerExit", [&] { mb->OnTriggerExit(other); });
                        break;
                }
            } else {
                switch (e.phase) {
                    case Phase::Enter:
                        engine.Guard(mb, "OnCollisionEnter", [&] { mb->OnCollisionEnter(collision); });
                        break;
                    case Phase::Stay:
                        engine.Guard(mb, "OnCollisionStay", [&] { mb->OnCollisionStay(collision); });
                        break;
                    case Phase::Exit:
                        engine.Guard(mb, "OnCollisionExit", [&] { mb->OnCollisionExit(collision); });
                        break;
                }
            }
        }
    }
}

}  // namespace engine
