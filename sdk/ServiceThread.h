#pragma once

#include <cstddef>
#include <functional>

namespace sdk {

/// The thread the service stand-ins raise their results on, as the real services do on threads of their own.
///
/// Work is scheduled at a point of unscaled game time. At the start of every frame the engine hands the
/// thread the new time and waits until each item that has come due has run there, so whatever an item queues
/// for the main thread is drained in that same frame: the hand-over is real and every run is still
/// reproducible.
class ServiceThread {
public:
    /// Runs `work` on the service thread once `seconds` of unscaled game time have passed (0: at the next
    /// frame; from the service thread itself: still within the frame being advanced).
    static void Schedule(double seconds, std::function<void()> work);
    /// True on the service thread.
    static bool IsServiceThread();
    /// Items scheduled and not yet run.
    static std::size_t PendingCount();
    /// Runs every item due by the current unscaled time on the service thread and waits for them (each
    /// frame).
    static void Advance();
    /// Stops and joins the thread and forgets every item; the next Schedule starts it again.
    static void Reset();
};

}  // namespace sdk
