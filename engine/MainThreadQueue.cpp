/*
 * Lets any thread hand work to the main thread. Post queues it under a mutex and wakes waiters;
 * Drain takes the whole queue and runs it on its caller, which it records as the main thread.
 */
#include "engine/MainThreadQueue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Debug.h"

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::function<void()>> work;
    // Set under the mutex whenever `work` has something, so a frame with nothing queued takes no lock.
    std::atomic<bool> queued{false};
    // Starts as the thread that first touches the queue, until Drain stores its own caller.
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};
QueueState& Q() {
    static QueueState state;
    return state;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    auto& q = Q();
    {
        std::lock_guard lock(q.mutex);
        q.work.push_back(std::move(work));
        q.queued.store(true);
    }
    q.arrived.notify_all();
}

void MainThreadQueue::Drain() {
    auto& q = Q();
    const std::thread::id self = std::this_thread::get_id();
    // A different thread must not leave early, even with nothing queued, because it still has to
    // be recorded as the main thread.
    if (q.mainThread.load() == self && !q.queued.load()) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        q.mainThread.store(self);
        // Work runs after the lock is released, so it may call Post itself; what it posts waits
        // for the next Drain.
        batch.swap(q.work);
        q.queued.store(false);
    }
    for (auto& work : batch) {
        // Caught item by item, so one that throws doesn't keep the rest from running.
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Exception in main-thread work: ") + e.what());
        } catch (...) {
            Debug::LogException("Exception in main-thread work: unknown exception");
        }
    }
}

bool MainThreadQueue::WaitForWork(int milliseconds) {
    auto& q = Q();
    std::unique_lock lock(q.mutex);
    // Returns at once when work is already queued, and false on timeout. The work stays queued for
    // Drain.
    return q.arrived.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return !q.work.empty(); });
}

// Items a running Drain has already taken are not affected.
void MainThreadQueue::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.work.clear();
    q.queued.store(false);
}

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == Q().mainThread.load();
}

}  // namespace engine
