#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class AsyncOperation;

/// Something a routine can wait on that decides for itself when it is done (polled once a frame).
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    /// True while the routine must go on waiting.
    virtual bool keepWaiting() const = 0;
};

/// What a suspended routine waits for.
namespace wait {
struct NextFrame {};
struct Seconds {
    double until;  ///< scaled time at which it resumes
};
struct Realtime {
    double until;  ///< unscaled time at which it resumes
};
struct EndOfFrame {};
struct FixedUpdate {};
struct Until {
    std::function<bool()> done;
};
struct Custom {
    std::shared_ptr<const CustomYieldInstruction> instruction;
};
struct Child {};  ///< a nested routine runs; the parent resumes when it ends
}  // namespace wait

using WaitState = std::variant<wait::NextFrame, wait::Seconds, wait::Realtime, wait::EndOfFrame,
                               wait::FixedUpdate, wait::Until, wait::Custom, wait::Child>;

/// A routine: a coroutine that a behaviour starts with StartCoroutine and the engine resumes in later frames.
class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr exception;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;  // owned while it runs

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    /// Waiting on a routine runs it nested: the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle caller);
    void await_resume() {}

private:
    Handle handle_;
};

/// Resumes a routine and the routines waiting on it, as far as they run; rethrows nothing.
/// Returns true when the outermost routine has ended. `error` receives an escaped exception.
bool ResumeRoutine(Routine::Handle top, std::exception_ptr& error);
/// The innermost routine that is currently waiting.
Routine::Handle InnermostRoutine(Routine::Handle top);

namespace detail {
/// Base of the simple waits: stores its state in the routine's promise.
template <class Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = static_cast<Derived*>(this)->State();
    }
    void await_resume() const noexcept {}
};
double ScaledNow();
double UnscaledNow();
}  // namespace detail

/// Waits until `seconds` of scaled time have passed (held while the time scale is 0).
struct WaitForSeconds : detail::WaitAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    WaitState State() const { return wait::Seconds{detail::ScaledNow() + seconds}; }
};
/// Waits until `seconds` of unscaled time have passed.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    WaitState State() const { return wait::Realtime{detail::UnscaledNow() + seconds}; }
};
/// Waits for the next frame (after its Update).
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    WaitState State() const { return wait::NextFrame{}; }
};
/// Waits for the end of the current frame (after every LateUpdate).
struct WaitForEndOfFrame : detail::WaitAwaiter<WaitForEndOfFrame> {
    WaitState State() const { return wait::EndOfFrame{}; }
};
/// Waits for the next physics step.
struct WaitForFixedUpdate : detail::WaitAwaiter<WaitForFixedUpdate> {
    WaitState State() const { return wait::FixedUpdate{}; }
};
/// Waits until the condition holds (checked once a frame).
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    WaitState State() const { return wait::Until{condition}; }
};
/// Waits while the condition holds.
struct WaitWhile : detail::WaitAwaiter<WaitWhile> {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    WaitState State() const {
        auto c = condition;
        return wait::Until{[c] { return !c(); }};
    }
};
/// Waits on a custom instruction (a web request, for instance).
struct WaitFor : detail::WaitAwaiter<WaitFor> {
    explicit WaitFor(std::shared_ptr<const CustomYieldInstruction> i) : instruction(std::move(i)) {}
    std::shared_ptr<const CustomYieldInstruction> instruction;
    WaitState State() const { return wait::Custom{instruction}; }
};

}  // namespace engine
