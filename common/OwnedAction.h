#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/Object.h"

/// A function without arguments or result that belongs to a scene object and runs only while that object
/// lives.
///
/// Ad requests keep their continuation or reward for seconds, across scene changes; the object that asked may
/// be gone by then, and its function must not run on it.
class OwnedAction {
public:
    /// Nothing to run.
    OwnedAction() = default;
    OwnedAction(std::nullptr_t) {}
    /// `action` belongs to `owner`: once the owner is destroyed or its scene unloaded, it is dropped. A null
    /// owner owns nothing, so the action never runs.
    OwnedAction(const engine::Object* owner, std::function<void()> action);

    /// A method of a scene object, bound to it.
    template <class T>
    static OwnedAction Of(T* owner, void (T::*method)()) {
        return OwnedAction(owner, [owner, method] { (owner->*method)(); });
    }
    /// A function that belongs to no object (it must touch no scene object) and always runs.
    static OwnedAction Unowned(std::function<void()> action);

    /// True when there is a function and its owner still lives.
    bool IsAlive() const;
    /// True when a function was set, whether or not its owner lives.
    bool IsSet() const { return static_cast<bool>(action_); }
    explicit operator bool() const { return IsAlive(); }
    /// Runs the function when its owner lives; true when it ran.
    bool operator()() const;

private:
    std::shared_ptr<engine::ObjectLife> ownerLife_;
    std::function<void()> action_;
    bool unowned_ = false;
};
