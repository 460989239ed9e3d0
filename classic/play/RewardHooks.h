#pragma once

#include <string>

#include "engine/MethodTable.h"

namespace classic {

/// Adds the reward hooks "e1" to "e7" but "e5" to a table: each writes its own name to the log.
template <class T>
void AddLoggingHooks(engine::MethodTable<T>& m) {
    for (const char* name : {"e1", "e2", "e3", "e4", "e6", "e7"})
        m.AddCall(name, [hook = std::string(name)](T& self, const engine::Arg&) { self.LogHook(hook); });
}

}  // namespace classic
