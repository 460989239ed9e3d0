#include "engine/web/WebWorkers.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/web/WebTransfer.h"

namespace engine {

namespace {
std::atomic<bool> stoppingFlag{false};

class Pool {
public:
    Pool() {
        // The queue the workers post to must outlive this pool, so it is made first (statics die in reverse).
        MainThreadQueue::IsMainThread();
        WebTransfer::GlobalInit();
        for (int i = 0; i < WebWorkers::kThreads; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stoppingFlag = true;
            jobs_.clear();
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Push(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (stoppingFlag) return;
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stoppingFlag || !jobs_.empty(); });
                if (stoppingFlag) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            try {
                job();
            } catch (...) {
                // A job hands its outcome over itself; one that throws has nothing left to hand over.
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

void WebWorkers::Run(std::function<void()> job) {
    ThePool().Push(std::move(job));
}

const std::atomic<bool>& WebWorkers::stopping() {
    return stoppingFlag;
}

}  // namespace engine
