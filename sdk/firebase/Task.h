#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace sdk {

/// The pending result of a service call that finishes on another thread.
///
/// Copies share one result. A continuation always runs on the main thread, queued when the task finishes (or
/// at once when it has finished already), so the game never sees a result off the main thread.
template <class T = void>
class Task {
public:
    /// The result's type (an empty value for a task without result).
    using Result_t = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    /// A task not finished yet.
    Task() : state_(std::make_shared<State>()) {}

    /// Finished, in any way.
    bool IsCompleted() const {
        return Read([](const State& s) { return s.completed; });
    }
    /// Finished with a failure.
    bool IsFaulted() const {
        return Read([](const State& s) { return s.faulted; });
    }
    /// Finished as cancelled.
    bool IsCanceled() const {
        return Read([](const State& s) { return s.canceled; });
    }
    /// Finished with a result.
    bool IsCompletedSuccessfully() const {
        return Read([](const State& s) { return s.completed && !s.faulted && !s.canceled; });
    }
    /// The result; the type's default until the task completed successfully.
    Result_t Result() const {
        return Read([](const State& s) { return s.result; });
    }
    /// The failure's text, empty unless faulted.
    std::string Exception() const {
        return Read([](const State& s) { return s.error; });
    }

    /// Runs `continuation` with this task on the main thread once the task has finished.
    void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) const {
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->completed) {
                // Kept without a handle to the task itself, so a task that never finishes frees its state.
                state_->continuations.push_back(std::move(continuation));
                return;
            }
        }
        Post(*this, std::move(continuation));
    }

    /// Service use: finishes with a result.
    void SetResult(Result_t value = {}) {
        Finish([&](State& s) { s.result = std::move(value); });
    }
    /// Service use: finishes with a failure.
    void SetException(std::string message) {
        Finish([&](State& s) {
            s.faulted = true;
            s.error = std::move(message);
        });
    }
    /// Service use: finishes as cancelled.
    void SetCanceled() {
        Finish([](State& s) { s.canceled = true; });
    }

private:
    struct State {
        std::mutex mutex;
        bool completed = false;
        bool faulted = false;
        bool canceled = false;
        Result_t result{};
        std::string error;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    static void Post(const Task& self, std::function<void(const Task&)> continuation) {
        engine::MainThreadQueue::Post([self, continuation = std::move(continuation)] {
            if (continuation) continuation(self);
        });
    }

    template <class F>
    auto Read(F&& read) const {
        std::lock_guard lock(state_->mutex);
        return read(*state_);
    }

    template <class F>
    void Finish(F&& apply) {
        std::vector<std::function<void(const Task&)>> waiting;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->completed) return;  // a task finishes once
            apply(*state_);
            state_->completed = true;
            waiting.swap(state_->continuations);
        }
        for (auto& continuation : waiting) Post(*this, std::move(continuation));
    }

    std::shared_ptr<State> state_;
};

}  // namespace sdk
