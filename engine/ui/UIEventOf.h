#pragma once

#include <functional>

#include "engine/MethodTable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A UI event that carries the control's value (a slider's float, a toggle's bool) to its listeners and to
/// the bindings that have no fixed argument of their own.
template <class T>
class UIEventOf : public UIEvent {
public:
    using UIEvent::AddListener;
    using UIEvent::Invoke;

    /// Adds a listener that receives the value; returns the id RemoveListener takes.
    int AddListener(std::function<void(T)> listener) {
        if (!listener) return 0;
        return AddValueListener([l = std::move(listener)](const Arg& value) { l(ArgAs<T>(value)); });
    }
    /// Runs the bindings and the listeners with the value.
    void Invoke(T value) const { UIEvent::Invoke(Arg(value)); }
};

}  // namespace engine
