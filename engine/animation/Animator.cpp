/*
 * Runs a state machine on a normalised clock: each frame Advance moves the current state's time
 * on, then takes at most one transition whose exit time and conditions allow it. Parameter values
 * are all held as floats and found by ids from a process-wide name table, which the string
 * overloads go through first. Enabling puts an animator in the shared per-frame list; disabling,
 * destruction and the destructor take it out. Setters create a missing parameter, while getters
 * read a missing or differently typed one as false or zero.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/FrameDriven.h"

namespace engine {

namespace {

constexpr std::size_t kTriggerHistory = 64;

// Allocated once and never deleted, so an animator destroyed late in process exit can still remove
// itself from the list.
FrameDriven<Animator>& Animators() {
    static auto* animators = new FrameDriven<Animator>(&Engine::frameStarted, &Animator::Advance, "Animator");
    return *animators;
}

// Names and their numbers live for the whole run: game code resolves them once into statics.
struct Names {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// An id is the index of its name in names, so entries must never be removed or reordered.
Names& NameTable() {
    static auto* table = new Names;
    return *table;
}

const std::string& NameOf(int id) {
    static const std::string unknown = "(unknown)";
    const auto& names = NameTable().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[id] : unknown;
}

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// The callback empties the list of animators but leaves the name table alone, so ids already held
// in statics stay valid.
const bool kResetRegistered = Statics::Register([] { Animators().Clear(); });

}  // namespace

// The number is a running index, not a computed hash: the first new name gets 0, the next 1, and a
// repeated name gets its old number back. Two names therefore never collide, but a name's number
// depends on the order of first use and should not be saved between runs. Reading a parameter by
// name also enters that name in the table.
int Animator::StringToHash(const std::string& name) {
    Names& table = NameTable();
    auto [it, added] = table.ids.emplace(name, static_cast<int>(table.names.size()));
    if (added) table.names.push_back(name);
    return it->second;
}

Animator::~Animator() {
    Animators().Remove(this);
}

void Animator::OnComponentEnable() {
    Animators().Add(this);
}

void Animator::OnComponentDisable() {
    Animators().Remove(this);
    // Rebind restores defaults, so a trigger that was set but not yet used does not survive the
    // disable unless its default is set. The trigger history is kept.
    if (!keepAnimatorStateOnDisable) Rebind();
}

void Animator::OnComponentDestroy() {
    Animators().Remove(this);
}

// A name already present is ignored, so the first length and loop flag stand. The first state
// becomes current at once, replacing any name that Play stored while there were no states.
void Animator::AddState(const std::string& name, float length, bool loop) {
    if (FindState(name)) return;
    states_.push_back({name, std::isfinite(length) && length > 0.0f ? length : 0.0f, loop});
    if (states_.size() == 1) {
        current_ = name;
        normalizedTime_ = 0.0f;
    }
}

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type,
                            float defaultValue) {
    const int id = StringToHash(name);
    // Defaults are brought to the form the setters store: a Bool given 0.5 becomes 1, and an Int
    // given -2.9 becomes -2.
    if (type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger)
        defaultValue = defaultValue != 0.0f ? 1.0f : 0.0f;
    if (type == AnimatorControllerParameterType::Int) defaultValue = std::trunc(defaultValue);
    // Declaring a parameter again replaces its type, default and current value, so a value set
    // earlier is lost.
    if (Parameter* existing = Find(id)) {
        *existing = {id, type, defaultValue, defaultValue};
        return;
    }
    parameters_.push_back({id, type, defaultValue, defaultValue});
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

Animator::Parameter* Animator::Find(int id) {
    for (Parameter& p : parameters_)
        if (p.id == id) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& p : parameters_)
        if (p.id == id) return &p;
    return nullptr;
}

// The pointer leads into parameters_, so it must not be kept across a call that may add a
// parameter. One made here has a default of 0, which is what Rebind returns it to.
Animator::Parameter* Animator::Use(int id, AnimatorControllerParameterType type) {
    if (Parameter* p = Find(id)) {
        if (p->type == type) return p;
        Debug::LogWarning("Animator: parameter '" + NameOf(id) + "' is a " + TypeName(p->type) + ", not a " +
                          TypeName(type));
        return nullptr;
    }
    parameters_.push_back({id, type, 0.0f, 0.0f});
    return &parameters_.back();
}

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetBool(StringToHash(name), value);
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Use(id, AnimatorControllerParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    return GetBool(StringToHash(name));
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Bool && p->value != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    SetFloat(StringToHash(name), value);
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Use(id, AnimatorControllerParameterType::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
    return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Float ? p->value : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    SetInteger(StringToHash(name), value);
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Use(id, AnimatorControllerParameterType::Int)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Int ? static_cast<int>(p->value) : 0;
}

void Animator::SetTrigger(const std::string& name) {
    SetTrigger(StringToHash(name));
}
void Animator::SetTrigger(int id) {
    Parameter* p = Use(id, AnimatorControllerParameterType::Trigger);
    if (!p) return;
    p->value = 1.0f;
    triggerHistory_.push_back(NameOf(id));
    // The oldest entry goes once there are 65. Setting the same trigger twice lists it twice, even
    // if no transition ran in between.
    if (triggerHistory_.size() > kTriggerHistory) triggerHistory_.erase(triggerHistory_.begin());
}
void Animator::ResetTrigger(const std::string& name) {
    ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Use(id, AnimatorControllerParameterType::Trigger)) p->value = 0.0f;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const Parameter* p = Find(StringToHash(name));
    return p && p->type == AnimatorControllerParameterType::Trigger && p->value != 0.0f;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!states_.empty() && !FindState(stateName)) {
        Debug::LogWarning("Animator.Play: state '" + stateName + "' could not be found");
        return;
    }
    current_ = stateName;
    // A start above 1 is kept as given; for a state with a length that does not loop, the next
    // Advance brings it down to 1.
    normalizedTime_ = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
}

void Animator::CrossFade(const std::string& stateName, float, int layer, float normalizedTime) {
    Play(stateName, layer, normalizedTime);
}

void Animator::Rebind() {
    for (Parameter& p : parameters_) p.value = p.defaultValue;
    current_ = states_.empty() ? std::string() : states_.front().name;
    normalizedTime_ = 0.0f;
}

// A missing parameter reads as 0, so IfNot holds for it, as does Less with threshold 1. The type
// is not looked at: If on a Float of 0.2 holds too.
bool Animator::Holds(const Condition& c) const {
    const Parameter* p = Find(StringToHash(c.parameter));
    const float value = p ? p->value : 0.0f;
    switch (c.mode) {
        case Condition::Mode::If:
            return value != 0.0f;
        case Condition::Mode::IfNot:
            return value == 0.0f;
        case Condition::Mode::Greater:
            return value > c.threshold;
        case Condition::Mode::Less:
            return value < c.threshold;
        case Condition::Mode::Equals:
            return value == c.threshold;
        case Condition::Mode::NotEqual:
            return value != c.threshold;
    }
    return false;
}

void Animator::Advance() {
    if (!isActiveAndEnabled()) return;
    const float dt =
        updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const State* state = FindState(current_);
    // With an unknown current state or a length of 0 the time stands still, which also avoids
    // dividing by zero; transitions are still tested below.
    if (state && state->length > 0.0f) {
        // A frame of 0.5 s in a 2 s state at speed 1 adds 0.25. Looping states are not wrapped, so
        // 2.5 means halfway through the third pass. A negative speed runs back to 0 and stays
        // there.
        normalizedTime_ += dt * (std::isfinite(speed) ? speed : 0.0f) / state->length;
        if (normalizedTime_ < 0.0f) normalizedTime_ = 0.0f;
        if (!state->loop && normalizedTime_ > 1.0f) normalizedTime_ = 1.0f;
    }
    // Any-state transitions first, then the current state's, each list in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : transitions_) {
            if ((pass == 0) != t.from.empty()) continue;
            if (pass == 1 && t.from != current_) continue;
            // As looping time is not wrapped, an exitTime of 0.9 is met from 0.9 of the first pass
            // onwards, not just near the end of each pass.
            if (t.exitTime >= 0.0f && normalizedTime_ < t.exitTime) continue;
            bool holds = true;
            for (const Condition& c : t.conditions) holds = holds && Holds(c);
            if (!holds) continue;
            // Triggers are used up only once all conditions hold, so a transition that fails
            // leaves them set for a later one. Other parameter types keep their values.
            for (const Condition& c : t.conditions) {
                Parameter* p = Find(StringToHash(c.parameter));
                if (p && p->type == AnimatorControllerParameterType::Trigger) p->value = 0.0f;
            }
            // An any-state transition may lead to the state that is already current, which
            // restarts its time.
            current_ = t.to;
            normalizedTime_ = 0.0f;
            // Stopping here keeps it to one transition a frame: a chain from A through B to C
            // needs two frames even if both conditions hold now.
            return;
        }
    }
}

}  // namespace engine
