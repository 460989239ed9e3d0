#include "engine/ui/UIEvent.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/MonoBehaviour.h"

namespace engine {

void UIEvent::Bind(MonoBehaviour* target, const std::string& method, Arg arg) {
    if (!target) return;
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
    const auto bindings = bindings_;
    for (const auto& b : bindings) {
        MonoBehaviour* target = b.target.get();
        if (!target) continue;
        const Arg& arg = std::holds_alternative<std::monostate>(b.arg) ? value : b.arg;
        Engine::Get().Guard(target, b.method.c_str(), [&] { target->CallByName(b.method, arg); });
    }
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Exception in a UI listener: ") + e.what());
        }
    }
}

}  // namespace engine
