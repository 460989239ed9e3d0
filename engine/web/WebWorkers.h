#pragma once

#include <atomic>
#include <functional>

namespace engine {

/// The few threads that run web transfers, started with the first request. At process exit transfers in
/// flight are told to stop and the threads are joined. Private to the web requests.
class WebWorkers {
public:
    /// Queues a job for the next free worker (called on the main thread).
    static void Run(std::function<void()> job);
    /// Set once the process is shutting down: transfers end early.
    static const std::atomic<bool>& stopping();

    /// Number of worker threads.
    static constexpr int kThreads = 4;
};

}  // namespace engine
