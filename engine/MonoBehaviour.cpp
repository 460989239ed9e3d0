/*
 * Looks operations up by name in the class's method table and hands timed calls, routines and
 * registration to the engine, passing this behaviour as the owner. No list of pending calls or
 * routines is kept here, so starting, querying and cancelling must all go through the same engine.
 * Awake registers the behaviour and destruction takes it out again.
 */
#include "engine/MonoBehaviour.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() = default;

bool MonoBehaviour::HasMethod(const std::string& method) const {
    const MethodTableBase* table = GetMethodTable();
    return table && table->Find(method);
}

bool MonoBehaviour::CallByName(const std::string& method, const Arg& arg) {
    // The base class answers a null table, so a class without ENGINE_METHODS ends in the warning
    // below.
    const MethodTableBase* table = GetMethodTable();
    const MethodTableBase::Entry* entry = table ? table->Find(method) : nullptr;
    if (!entry) {
        Debug::LogWarning(std::string("Trying to call method ") + ClassName() + "." + method +
                          ", which does not exist.");
        return false;
    }
    entry->call(*this, arg);
    return true;
}

void MonoBehaviour::Invoke(const std::string& method, float seconds) {
    // The negative period sets a single call apart from InvokeRepeating, which passes the caller's
    // period through the same function.
    Engine::Get().ScheduleInvoke(this, method, seconds, -1.0f);
}

void MonoBehaviour::InvokeRepeating(const std::string& method, float first, float period) {
    Engine::Get().ScheduleInvoke(this, method, first, period);
}

void MonoBehaviour::CancelInvoke(const std::string& method) {
    // A name pointer limits the cancel to that name; the overload below passes null to cover every
    // name.
    Engine::Get().CancelInvokes(this, &method);
}
void MonoBehaviour::CancelInvoke() {
    Engine::Get().CancelInvokes(this, nullptr);
}
bool MonoBehaviour::IsInvoking(const std::string& method) const {
    return Engine::Get().HasInvokes(this, &method);
}
bool MonoBehaviour::IsInvoking() const {
    return Engine::Get().HasInvokes(this, nullptr);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (IsDestroyed() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + GetName() +
                          "' is inactive!");
        // The empty handle has id 0 and tests false.
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) {
    Engine::Get().StopRoutine(this, coroutine.id);
}
void MonoBehaviour::StopAllCoroutines() {
    Engine::Get().StopRoutines(this);
}

void MonoBehaviour::OnComponentAwake() {
    Engine::Get().RegisterBehaviour(this);
}

void MonoBehaviour::OnComponentDestroy() {
    Engine::Get().StopRoutines(this);
    Engine::Get().UnregisterBehaviour(this);
}

}  // namespace engine
