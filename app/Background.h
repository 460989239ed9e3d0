#pragma once

namespace app {

/// The app in the background, between the play script's `app pause` and `app resume`, as a phone keeps it:
/// no frame runs, so game time, the frame count, routines, invocations and physics stand still and nothing
/// is heard; only the local clock runs on. Service threads may still answer: what they hand to the main
/// thread waits for the first frame after the return.
///
/// The game loop asks IsAway before each frame and lets the time pass instead of running one; the script's
/// own time is game time plus the time spent away, so that a `wait` while away lasts as long as one in front.
class Background {
public:
    /// True while the app is in the background.
    static bool IsAway();
    /// The app goes to the background; the notices are the caller's to send.
    static void Leave();
    /// The app comes back to the front; answers the seconds of this absence.
    static double Return();
    /// Lets `seconds` pass while away. A set local clock runs on by them, as does the machine's clock in a
    /// run that is not paced to the wall (a paced run waits them out, so the machine's clock moved by
    /// itself).
    static void Pass(double seconds, bool paced);
    /// Seconds of the current absence (0 in front).
    static double SecondsAway();
    /// Seconds spent away in every absence so far.
    static double TotalAway();
};

}  // namespace app
