#pragma once

namespace app {

/// Adds the play script's touch verbs to its registry (call once at start-up, before a script is read):
///
///     swipe NAME_OR_PATH up|down|left|right [PIXELS]   a finger presses on the object (a world object where
///                                                      the main camera shows it, a UI object at its
///                                                      rectangle's centre), moves PIXELS (100) that way over
///                                                      a few frames and lifts
///     tap NAME_OR_PATH | tap X Y                       a finger presses and lifts there
///     expect orientation portrait|landscape           the way the screen is turned
///
/// An object that is not in the loaded scenes is bad input; one that is hidden or off the screen fails the
/// line.
void RegisterTouchActions();

}  // namespace app
