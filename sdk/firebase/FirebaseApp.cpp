/*
 * Runs the simulated dependency check: the caller gets an unfinished task at once, and
 * ServiceThread completes it after `checkSeconds` with the status set at that moment. The captured
 * copy shares its result with the returned one.
 */
#include "sdk/firebase/FirebaseApp.h"

#include <string>

#include "sdk/ServiceThread.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk {

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    Task<DependencyStatus> task;
    FirebaseSimulator::Record("check-dependencies");
    ServiceThread::Schedule(FirebaseSimulator::checkSeconds, [task]() mutable {
        const DependencyStatus status = FirebaseSimulator::dependencyStatus;
        FirebaseSimulator::Record(std::string("dependencies ") + DependencyStatusName(status));
        task.SetResult(status);
    });
    return task;
}

}  // namespace sdk
