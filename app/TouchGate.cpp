/*
 * Decides whether a touch can reach the game and supplies the verb that waits for a covering ad to
 * close. The blocker's text doubles as the answer: empty means open, and otherwise it becomes the
 * reason of the failed check. Being in the background is reported ahead of an ad.
 */
#include "app/TouchGate.h"

#include <fmt/format.h>

#include "app/Background.h"
#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/ScriptError.h"
#include "sdk/ads/AdsSimulator.h"

namespace app {

namespace {

constexpr double kDefaultAdWait = 30.0;

}  // namespace

std::string TouchGate::CoveringAd() {
    const std::string name = sdk::AdsSimulator::CoveringAd();
    return name.empty() ? name : "the " + name + " ad";
}

std::string TouchGate::Blocker() {
    if (Background::IsAway()) return "the app is in the background";
    const std::string ad = CoveringAd();
    return ad.empty() ? ad : "covered by " + ad;
}

void TouchGate::RequireOpen() {
    const std::string blocker = Blocker();
    if (!blocker.empty()) throw ScriptError::CheckFailed(blocker);
}

void TouchGate::Register() {
    ScriptActions::Register(
        "wait-until closed", "ad [MAX_SECONDS]", [](const ScriptArgs& args) -> ScriptStep {
            args.Count(1, 2);
            args.OneOf(0, {"ad"});
            const double limit = args.size() > 1 ? args.Seconds(1, "MAX_SECONDS") : kDefaultAdWait;
            // The negative deadline means not started: the limit counts from the step's first
            // call, not from when the line was parsed.
            return [limit, deadline = -1.0]() mutable {
                if (deadline < 0.0) deadline = ScriptActions::Now() + limit;
                const std::string ad = CoveringAd();
                // Tested before the deadline, so an ad that is gone by the last moment still
                // passes.
                if (ad.empty()) return true;
                if (ScriptActions::Reached(deadline))
                    throw ScriptError::CheckFailed(
                        fmt::format("{} is still on screen after {:g} s", ad, limit));
                return false;
            };
        });
}

}  // namespace app
