#pragma once

#include <functional>

namespace engine {

/// The registry of every static that a test must be able to put back: each registers its reset once.
class Statics {
public:
    /// Adds a reset function; returns true so that it can initialise a namespace-scope flag.
    static bool Register(std::function<void()> reset);
    /// Runs every registered reset, in registration order.
    static void ResetAll();
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
/// Registers, at namespace scope in a .cpp, the assignment that puts a static back to its start value.
#define ENGINE_RESET_STATIC(variable, value)                        \
    static const bool ENGINE_CONCAT(engineStaticReset_, __LINE__) = \
        ::engine::Statics::Register([] { variable = value; })
