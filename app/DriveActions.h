#pragma once

namespace app {

/// Adds the play script's driving verbs to its registry (call once at start-up, before a script is read):
///
///     drive THROTTLE STEER SECONDS   holds the pedal (-1..1: negative brakes, then reverses) and the
///                                    steering (-1..1, positive to the right) of the player's vehicle
///     drive-to NAME_OR_PATH [MAX_S]  the autopilot drives the player's vehicle onto the object's position
///                                    and stops it there (at most MAX_S seconds, 30 by default), then writes
///                                    a log line with where the car came to rest
///
/// Neither fails the script by itself: the script's expect lines judge the outcome. An object that is not in
/// the loaded scenes is bad input.
void RegisterDriveActions();

}  // namespace app
