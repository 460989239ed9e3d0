/*
 * Runs delayed work on a second thread in lockstep with the main one. Schedule puts items in a
 * queue ordered by due time, and the engine's frame hook calls Advance, which starts the thread if
 * needed, sets the target time and blocks until Run has worked off what is due. One mutex guards
 * the queue and the request flags, and it is released while an item runs.
 */
#include "sdk/ServiceThread.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Time.h"

namespace sdk {

namespace {

struct Item {
    double due;
    unsigned long long sequence;
    std::function<void()> work;
};

// Earliest due first; equal times keep the order they were scheduled in.
struct Later {
    // A priority_queue keeps its greatest element on top, so the comparison is reversed. Items due
    // at 2.0, 1.0 and 1.0, scheduled in that order, run second, third, first.
    bool operator()(const Item& a, const Item& b) const {
        if (a.due != b.due) return a.due > b.due;
        return a.sequence > b.sequence;
    }
};

// Game times are sums of frame times; a tiny allowance keeps "due at exactly this frame" from slipping a
// frame.
constexpr double kEpsilon = 1e-9;

struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::priority_queue<Item, std::vector<Item>, Later> items;
    unsigned long long sequence = 0;
    std::thread thread;
    std::thread::id threadId;
    double advancingTo = 0.0;  // the time the thread is running items up to
    bool requested = false;
    bool stop = false;
    bool hooked = false;

    // Destroying a std::thread that is still joinable ends the program, so it is joined first.
    ~State() { StopThread(); }

    void StopThread() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // The join happens without the lock, because the thread needs the mutex to wake and see
        // the stop flag.
        if (thread.joinable()) thread.join();
        std::lock_guard lock(mutex);
        // Left set, the flag would make the next thread leave at once.
        stop = false;
        requested = false;
        threadId = {};
    }
};

State& S() {
    static State state;
    return state;
}

void ReportFailure(const std::string& what) {
    // Logging is handed to the main thread rather than done here.
    engine::MainThreadQueue::Post(
        [what] { engine::Debug::LogException("Exception on the service thread: " + what); });
}

void Run() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    while (true) {
        s.wake.wait(lock, [&] { return s.stop || s.requested; });
        if (s.stop) return;
        while (!s.items.empty() && s.items.top().due <= s.advancingTo + kEpsilon) {
            Item item = s.items.top();
            s.items.pop();
            // Work may call Schedule or PendingCount, which take this same non-recursive mutex.
            lock.unlock();
            try {
                item.work();
            } catch (const std::exception& e) {
                // An exception that escaped a thread's function would terminate the program.
                ReportFailure(e.what());
            } catch (...) {
                ReportFailure("unknown exception");
            }
            lock.lock();
        }
        s.requested = false;
        s.finished.notify_all();
    }
}

const bool resetRegistered = engine::Statics::Register([] { ServiceThread::Reset(); });

}  // namespace

void ServiceThread::Schedule(double seconds, std::function<void()> work) {
    State& s = S();
    if (!s.hooked) {
        // Engine hooks outlive Engine::Reset, so one subscription serves the whole process.
        s.hooked = true;
        engine::Engine::Get().frameStarted.Add([] { ServiceThread::Advance(); });
    }
    if (seconds < 0.0) seconds = 0.0;
    std::lock_guard lock(s.mutex);
    // On the service thread, time stands at the target: with an advance to 10.0, a delay of 0 is
    // due at 10.0 and runs in the same pass, while 0.5 waits for 10.5.
    const double now =
        std::this_thread::get_id() == s.threadId ? s.advancingTo : engine::Time::realtimeSinceStartup;
    s.items.push(Item{now + seconds, ++s.sequence, std::move(work)});
}

bool ServiceThread::IsServiceThread() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // With no thread running the stored id is the default one, which matches no running thread.
    return std::this_thread::get_id() == s.threadId;
}

std::size_t ServiceThread::PendingCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.items.size();
}

void ServiceThread::Advance() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    const double now = engine::Time::realtimeSinceStartup;
    if (s.items.empty() || s.items.top().due > now + kEpsilon) return;
    if (!s.thread.joinable()) {
        // The lock is held here, so Run cannot begin before threadId is set and the wait below
        // lets go of the mutex.
        s.thread = std::thread(Run);
        s.threadId = s.thread.get_id();
    }
    s.advancingTo = now;
    s.requested = true;
    s.wake.notify_all();
    s.finished.wait(lock, [&] { return !s.requested; });
}

void ServiceThread::Reset() {
    State& s = S();
    s.StopThread();
    // StopThread takes the mutex itself, so it must come before this lock. The frame hook stays
    // subscribed.
    std::lock_guard lock(s.mutex);
    s.items = {};
    s.advancingTo = 0.0;
}

}  // namespace sdk
