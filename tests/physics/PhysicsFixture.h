#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

/// What a body in a fixture is: a collider alone, or with a kinematic or a simulated Rigidbody.
enum class Kind { Static, Kinematic, Dynamic };

/// Writes every contact callback it hears as "Self>Event:Other" into a shared log.
class ContactLog : public engine::MonoBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    /// Runs inside every callback, after the line is written (a test's way to act in the middle of one).
    std::function<void(engine::Collider* other)> onContact;

    void OnTriggerEnter(engine::Collider* o) override { Write("TriggerEnter", o); }
    void OnTriggerStay(engine::Collider* o) override { Write("TriggerStay", o); }
    void OnTriggerExit(engine::Collider* o) override { Write("TriggerExit", o); }
    void OnCollisionEnter(const engine::Collision& c) override { Write("CollisionEnter", c.collider()); }
    void OnCollisionStay(const engine::Collision& c) override { Write("CollisionStay", c.collider()); }
    void OnCollisionExit(const engine::Collision& c) override { Write("CollisionExit", c.collider()); }

private:
    void Write(const char* event, engine::Collider* other) {
        if (log) log->push_back(GetName() + ">" + event + ":" + (other ? other->GetName() : "null"));
        if (onContact) onContact(other);
    }
};

/// A box collider (and a body of that kind) at `position`; bodies float unless told to fall.
inline engine::GameObject& MakeBox(testing_support::TestWorld& world, const std::string& name, Kind kind,
                                   const engine::Vector3& position, bool trigger = false,
                                   const engine::Vector3& size = engine::Vector3::one(),
                                   bool gravity = false) {
    engine::GameObject& go = world.Create(name);
    go.transform()->SetPosition(position);
    go.AddComponent<engine::BoxCollider>(size)->isTrigger = trigger;
    if (kind != Kind::Static) {
        auto* body = go.AddComponent<engine::Rigidbody>();
        body->isKinematic = kind == Kind::Kinematic;
        body->useGravity = gravity;
    }
    return go;
}

/// A static floor whose top face is at y = 0.
inline engine::GameObject& MakeFloor(testing_support::TestWorld& world, float halfSize = 50.0f) {
    engine::GameObject& go = world.Create("Floor");
    go.transform()->SetPosition({0.0f, -0.5f, 0.0f});
    go.AddComponent<engine::BoxCollider>(engine::Vector3(2.0f * halfSize, 1.0f, 2.0f * halfSize));
    return go;
}

/// Adds a ContactLog writing into `log`.
inline ContactLog* Listen(engine::GameObject& go, std::vector<std::string>& log) {
    auto* listener = go.AddComponent<ContactLog>();
    listener->log = &log;
    return listener;
}

/// Runs physics steps of the engine's fixed length directly (the frame loop runs the same step).
inline void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::Physics::Simulate(engine::Time::fixedDeltaTime);
}

/// How many log lines are exactly `line`.
inline int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
}

}  // namespace physics_test
