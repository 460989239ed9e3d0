#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine {

namespace detail {
double ScaledNow() {
    return Time::time;
}
double UnscaledNow() {
    return Time::realtimeSinceStartup;
}
}  // namespace detail

bool Routine::await_suspend(Handle caller) {
    Handle child = Release();
    caller.promise().child = child;
    caller.promise().wait = wait::Child{};
    child.promise().parent = caller;
    // The nested routine runs to its first wait right now; when it ends at once the caller goes straight on.
    std::exception_ptr error;
    child.resume();
    if (!child.done()) return true;
    error = child.promise().exception;
    caller.promise().child = {};
    child.destroy();
    if (error) std::rethrow_exception(error);
    return false;
}

Routine::Handle InnermostRoutine(Routine::Handle top) {
    Routine::Handle h = top;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

bool ResumeRoutine(Routine::Handle top, std::exception_ptr& error) {
    Routine::Handle h = InnermostRoutine(top);
    h.resume();
    while (h.done()) {
        if (h.promise().exception) {
            error = h.promise().exception;
            return true;  // an escaped exception ends the whole chain
        }
        if (h == top) return true;
        Routine::Handle parent = h.promise().parent;
        parent.promise().child = {};
        h.destroy();
        h = parent;
        h.resume();
    }
    return false;
}

}  // namespace engine
