/*
 * Keeps three sets of boolean values: in-app defaults, fetched values and active values. A fetch
 * fills the second, ActivateAsync moves it into the third, and GetValue looks in the active set
 * before the defaults, so fetched values stay invisible until activated. Delayed work runs on
 * ServiceThread, and `mutex_` guards the sets and the fetch record between it and the callers.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include "engine/Statics.h"
#include "engine/time/Clock.h"
#include "sdk/Identifier.h"
#include "sdk/ServiceThread.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk {

namespace {
const bool remoteConfigReset =
    engine::Statics::Register([] { FirebaseRemoteConfig::DefaultInstance().Reset(); });
}  // namespace

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    static FirebaseRemoteConfig* instance = new FirebaseRemoteConfig;  // outlives work still queued at exit
    return *instance;
}

Task<void> FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, bool>& defaults) {
    Task<void> task;
    std::string keys;
    for (const auto& [key, value] : defaults)
        keys += " " + Identifier::Mask(key) + "=" + (value ? "true" : "false");
    FirebaseSimulator::Record("defaults" + keys);
    ServiceThread::Schedule(FirebaseSimulator::defaultsSeconds, [this, defaults, task]() mutable {
        {
            std::lock_guard lock(mutex_);
            // Merges instead of replacing: storing {a: true} and then {b: false} leaves both, and
            // a repeated key takes the newer value.
            for (const auto& [key, value] : defaults) defaults_[key] = value;
        }
        task.SetResult();
    });
    return task;
}

Task<void> FirebaseRemoteConfig::FetchAsync(engine::TimeSpan minimumCacheAge) {
    Task<void> task;
    FirebaseSimulator::Record("fetch");
    // Taken at the call, so changing the setting during the delay does not alter a fetch under
    // way. The server's values, in contrast, are read when it finishes.
    const FirebaseSimulator::Fetch outcome = FirebaseSimulator::fetch;
    // Nothing here finishes this task, so its continuations stay waiting. The test precedes the
    // cache check, so a young cache does not answer either.
    if (outcome == FirebaseSimulator::Fetch::Never) return task;
    {
        // A cache young enough answers at once, as the service does without going to the network.
        std::lock_guard lock(mutex_);
        // With a minimum age of 12 hours and a success 3 hours ago, the task finishes here and
        // leaves the record untouched; at exactly 12 hours, or with a minimum of zero, the fetch
        // goes on. Failed and pending fetches do not set `lastSuccess_`, so they never count as a
        // cache.
        if (minimumCacheAge.ticks > 0 && lastSuccess_ &&
            engine::Clock::Now() - *lastSuccess_ < minimumCacheAge) {
            task.SetResult();
            return task;
        }
    }
    ServiceThread::Schedule(FirebaseSimulator::fetchSeconds, [this, outcome, task]() mutable {
        const engine::DateTime now = engine::Clock::Now();
        std::unique_lock lock(mutex_);
        switch (outcome) {
            case FirebaseSimulator::Fetch::Success: {
                fetched_ = FirebaseSimulator::ServerValues();
                info_.LastFetchStatus = FetchStatus::Success;
                info_.FetchTime = now;
                lastSuccess_ = now;
                // Released before recording and finishing, so other threads need not wait for
                // `mutex_` meanwhile.
                lock.unlock();
                FirebaseSimulator::Record("fetch success");
                task.SetResult();
                return;
            }
            case FirebaseSimulator::Fetch::Error:
                info_.LastFetchStatus = FetchStatus::Failure;
                info_.LastFetchFailureReason = FetchFailureReason::Error;
                lock.unlock();
                FirebaseSimulator::Record("fetch failure Error");
                task.SetException("The server could not be reached.");
                return;
            case FirebaseSimulator::Fetch::Throttled:
                info_.LastFetchStatus = FetchStatus::Failure;
                info_.LastFetchFailureReason = FetchFailureReason::Throttled;
                // A throttle at 14:00 gives 15:00 for Info() to report; the outcome of a later
                // fetch still comes from the simulator's setting.
                info_.ThrottledEndTime = now.AddSaturated(engine::TimeSpan::FromHours(1));
                lock.unlock();
                FirebaseSimulator::Record("fetch failure Throttled");
                task.SetException("Fetching is throttled.");
                return;
            // The task finishes without a fault although no values arrived, so callers must read
            // LastFetchStatus to tell this from a success.
            case FirebaseSimulator::Fetch::Pending:
                info_.LastFetchStatus = FetchStatus::Pending;
                lock.unlock();
                FirebaseSimulator::Record("fetch pending");
                task.SetResult();
                return;
            case FirebaseSimulator::Fetch::Never:
                return;
        }
    });
    return task;
}

Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    Task<bool> task;
    FirebaseSimulator::Record("activate");
    ServiceThread::Schedule(FirebaseSimulator::activateSeconds, [this, task]() mutable {
        bool changed = false;
        {
            std::lock_guard lock(mutex_);
            if (fetched_) {
                // Compared before the move empties the source. The whole set is replaced, so an
                // active key absent from the fetched set counts as a change and falls back to its
                // default. With nothing fetched since the last activation, the result is false.
                changed = *fetched_ != active_;
                active_ = std::move(*fetched_);
                fetched_.reset();
            }
        }
        FirebaseSimulator::Record(changed ? "activated" : "activated unchanged");
        task.SetResult(changed);
    });
    return task;
}

ConfigInfo FirebaseRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    ConfigValue value;
    {
        std::lock_guard lock(mutex_);
        // Presence decides, not the value: an active false wins over a default of true. A key in
        // neither map keeps false and StaticValue.
        if (auto it = active_.find(key); it != active_.end())
            value = {it->second, ValueSource::RemoteValue};
        else if (auto d = defaults_.find(key); d != defaults_.end())
            value = {d->second, ValueSource::DefaultValue};
    }
    const char* source = value.Source == ValueSource::RemoteValue    ? "remote"
                         : value.Source == ValueSource::DefaultValue ? "default"
                                                                     : "static";
    FirebaseSimulator::Record("value " + Identifier::Mask(key) + "=" +
                              (value.BooleanValue ? "true" : "false") + " " + source);
    return value;
}

void FirebaseRemoteConfig::Reset() {
    std::lock_guard lock(mutex_);
    defaults_.clear();
    fetched_.reset();
    active_.clear();
    info_ = ConfigInfo{};
    // Otherwise a fetch soon after a reset could be answered from a cache that has just been
    // emptied.
    lastSuccess_.reset();
}

}  // namespace sdk
