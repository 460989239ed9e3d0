/*
 * Keeps listeners added by code and bindings made by method name, and on Invoke calls the bindings
 * first, then the listeners. Listeners without a parameter are wrapped to ignore the value, so
 * both kinds share one list and one run of ids.
 */
#include "engine/ui/UIEvent.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/MonoBehaviour.h"

namespace engine {

int UIEvent::AddListener(std::function<void()> listener) {
    // Ids start at 1, so 0 says that nothing was added.
    if (!listener) return 0;
    return AddValueListener([l = std::move(listener)](const Arg&) { l(); });
}

int UIEvent::AddValueListener(std::function<void(const Arg&)> listener) {
    if (!listener) return 0;
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UIEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void UIEvent::Bind(MonoBehaviour* target, const std::string& method, Arg arg) {
    if (!target) return;
    // A missing method only warns; the binding is still stored.
    if (!target->HasMethod(method))
        Debug::LogWarning(std::string("Binding to missing operation ") + target->ClassName() + "." + method);
    bindings_.push_back({Ref<MonoBehaviour>(target), target->ClassName(), method, std::move(arg)});
}

bool UIEvent::BindsTo(const std::string& className, const std::string& method) const {
    for (const auto& b : bindings_)
        if (b.target && b.className == className && b.method == method) return true;
    return false;
}

void UIEvent::Invoke(const Arg& value) const {
    // Copies: a binding or listener may change this event (or destroy the control holding it) while it runs.
    const auto bindings = bindings_;
    for (const auto& b : bindings) {
        MonoBehaviour* target = b.target.get();
        if (!target) continue;
        // A binding with an empty argument gets the event's value: a slider moved to 0.5 passes
        // 0.5, unless the binding holds its own argument.
        const Arg& arg = std::holds_alternative<std::monostate>(b.arg) ? value : b.arg;
        Engine::Get().Guard(target, b.method.c_str(), [&] { target->CallByName(b.method, arg); });
    }
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // Caught one by one, so a listener that throws does not keep the later ones from running.
        try {
            listener(value);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Exception in a UI listener: ") + e.what());
        } catch (...) {
            Debug::LogException("Exception in a UI listener: unknown exception");
        }
    }
}

}  // namespace engine
