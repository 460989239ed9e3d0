#pragma once

#include <functional>

namespace engine {

/// Work handed to the main thread from other threads (SDK events, web results), drained once a frame.
class MainThreadQueue {
public:
    /// Queues work from any thread.
    static void Post(std::function<void()> work);
    /// Runs everything queued so far, in order (the engine calls it once a frame).
    static void Drain();
    /// Waits up to `milliseconds` for work to arrive from another thread; true when some is queued.
    static bool WaitForWork(int milliseconds);
    static void Clear();
    /// True when called on the thread that drains the queue.
    static bool IsMainThread();
};

}  // namespace engine
