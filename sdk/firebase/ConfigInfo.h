#pragma once

#include "engine/time/DateTime.h"

namespace sdk {

/// How the last fetch of the remote configuration went.
enum class FetchStatus { Success, Failure, Pending };
/// Why the last fetch failed.
enum class FetchFailureReason { Invalid, Throttled, Error };

/// The remote configuration's record of its last fetch.
struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;                       ///< the last fetch's outcome
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;  ///< when it failed: why
    engine::DateTime
        ThrottledEndTime;        ///< when throttled: the local time from which fetching is allowed again
    engine::DateTime FetchTime;  ///< the local time of the last successful fetch
};

}  // namespace sdk
