#pragma once

#include <string>

namespace app {

/// What a finger on the screen reaches: the game, unless the app is in the background or a full-screen ad
/// (interstitial, rewarded, rewarded interstitial, app-open) is on screen. Such an ad covers the whole
/// screen, as the ad network's own view does on a phone, and takes every touch from its show until it
/// closes; `press` alone still reaches an operation directly.
///
/// Adds the verb that waits for the ad as a player does:
///
///     wait-until closed ad [MAX_SECONDS]   waits until no full-screen ad is on screen (at once when none
///     is);
///                                          fails after MAX_SECONDS (30)
class TouchGate {
public:
    /// Adds the verb to ScriptActions.
    static void Register();

    /// "the interstitial ad", "the app-open ad", ... while one is on screen; empty otherwise.
    static std::string CoveringAd();
    /// Why a touch cannot reach the game now ("covered by the interstitial ad", "the app is in the
    /// background"), or empty when it can.
    static std::string Blocker();
    /// Throws a failed check (ScriptError) with the blocker when a touch cannot reach the game.
    static void RequireOpen();
};

}  // namespace app
