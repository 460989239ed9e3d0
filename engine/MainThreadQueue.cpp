#include "engine/MainThreadQueue.h"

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
    std::thread::id mainThread = std::this_thread::get_id();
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
    }
    q.arrived.notify_all();
}

void MainThreadQueue::Drain() {
    auto& q = Q();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        q.mainThread = std::this_thread::get_id();
        batch.swap(q.work);
    }
    for (auto& work : batch) {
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
    return q.arrived.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return !q.work.empty(); });
}

void MainThreadQueue::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.work.clear();
}

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == Q().mainThread;
}

}  // namespace engine
