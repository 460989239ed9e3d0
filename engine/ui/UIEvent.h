#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Arg.h"
#include "engine/Ref.h"

namespace engine {

class MonoBehaviour;

/// What a UI control calls when used: listeners added by code and the scene's bindings to operations by name.
class UIEvent {
public:
    /// A scene binding: an operation of a behaviour, by name, with its fixed argument.
    struct Binding {
        Ref<MonoBehaviour> target;
        std::string className;
        std::string method;
        Arg arg;
    };

    /// Adds a listener; returns the id RemoveListener takes.
    int AddListener(std::function<void()> listener);
    /// Removes one listener; an unknown id does nothing.
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    /// The number of listeners added by code (bindings not counted).
    std::size_t listenerCount() const { return listeners_.size(); }
    /// Binds an operation as the editor does; the argument replaces the control's own value when set.
    void Bind(MonoBehaviour* target, const std::string& method, Arg arg = {});
    const std::vector<Binding>& bindings() const { return bindings_; }
    /// True when a binding names that class and operation (its target still alive).
    bool BindsTo(const std::string& className, const std::string& method) const;
    /// Runs the bindings, then the listeners; `value` is the control's value for bindings without an
    /// argument.
    void Invoke(const Arg& value = {}) const;

protected:
    /// Adds a listener that receives the control's value.
    int AddValueListener(std::function<void(const Arg&)> listener);

private:
    std::vector<std::pair<int, std::function<void(const Arg&)>>> listeners_;
    std::vector<Binding> bindings_;
    int nextListenerId_ = 1;
};

}  // namespace engine
