#pragma once

#include <functional>
#include <utility>

#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"

/// Turns a handler of a scene object into a callback that a service may call on its own thread.
///
/// The callback only queues the handler for the main thread; there it runs if the object still lives and is
/// dropped otherwise. The owner's handle is taken when the callback is made, on the main thread.
class Handover {
public:
    /// `handler(owner, args...)` on the main thread for every call of the returned callback.
    template <class... Args, class Owner, class F>
    static std::function<void(Args...)> ToMainThread(Owner* owner, F handler) {
        engine::Ref<Owner> self(owner);
        return [self, handler](Args... args) {
            engine::MainThreadQueue::Post([self, handler, args...] {
                if (Owner* o = self.get()) handler(*o, args...);
            });
        };
    }
    /// As ToMainThread, but `dropped(args...)` runs on the main thread instead when the owner is gone (to
    /// free what the call brought, such as a loaded ad nobody will hold).
    template <class... Args, class Owner, class F, class G>
    static std::function<void(Args...)> ToMainThread(Owner* owner, F handler, G dropped) {
        engine::Ref<Owner> self(owner);
        return [self, handler, dropped](Args... args) {
            engine::MainThreadQueue::Post([self, handler, dropped, args...] {
                if (Owner* o = self.get())
                    handler(*o, args...);
                else
                    dropped(args...);
            });
        };
    }
};
