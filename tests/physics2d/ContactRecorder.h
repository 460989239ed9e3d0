#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace physics2d_tests {

/// One contact callback as a behaviour heard it.
struct ContactEvent {
    std::string self;   // the receiving object
    std::string what;   // "TriggerEnter", "CollisionStay", ...
    std::string other;  // the other collider's object
    int step = 0;       // index of the physics step it came in
    engine::Collision2D collision;
};

/// Index of the physics step running now, counted from the engine's start.
inline int StepIndex() {
    return static_cast<int>(std::lround(engine::Time::fixedTime / engine::Time::fixedDeltaTime));
}

/// Writes every 2D contact callback it receives into a shared log, then runs an optional reaction.
class ContactRecorder : public engine::MonoBehaviour {
public:
    std::vector<ContactEvent>* log = nullptr;
    std::function<void(const ContactEvent&)> react;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Add("TriggerEnter", other, {}); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Add("TriggerStay", other, {}); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Add("TriggerExit", other, {}); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Add("CollisionEnter", c.collider(), c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Add("CollisionStay", c.collider(), c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("CollisionExit", c.collider(), c); }

private:
    void Add(const char* what, engine::Collider2D* other, const engine::Collision2D& collision) {
        ContactEvent e{GetName(), what, other ? other->GetName() : "<null>", StepIndex(), collision};
        if (log) log->push_back(e);
        if (react) react(e);
    }
};

/// The events of `log` received by `self`, optionally only those of one kind.
inline std::vector<ContactEvent> Heard(const std::vector<ContactEvent>& log, const std::string& self,
                                       const std::string& what = "") {
    std::vector<ContactEvent> found;
    for (const auto& e : log)
        if (e.self == self && (what.empty() || e.what == what)) found.push_back(e);
    return found;
}

}  // namespace physics2d_tests
