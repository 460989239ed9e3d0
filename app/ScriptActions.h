#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ScriptArgs.h"

namespace engine {
class GameObject;
}

namespace app {

/// What one script line does: called before each frame until it returns true (finished).
/// It may throw ScriptError: BadInput for an unknown object, CheckFailed for a check that did not hold.
using ScriptStep = std::function<bool()>;

/// Checks a line's arguments when the script is loaded and makes its step (throws ScriptError on bad ones).
using ScriptParser = std::function<ScriptStep(const ScriptArgs& args)>;

/// The verbs a play script understands. Built-in verbs are always there; other layers add theirs with
/// Register before the script is loaded, e.g.
///
///     ScriptActions::Register("drive", "THROTTLE STEER SECONDS", [](const ScriptArgs& args) -> ScriptStep {
///         args.Count(3, 3);
///         ...                                   // parse now: a bad line fails before the game starts
///         return [=]() mutable { ...; return done; };
///     });
///
/// A verb may have two words ("expect pref", "wait-until scene"): a line's first two words are tried first.
class ScriptActions {
public:
    /// Adds or replaces a verb; `usage` lists its arguments for error messages ("KEY VALUE").
    static void Register(const std::string& verb, const std::string& usage, ScriptParser parse);
    /// True when the verb is known.
    static bool Has(const std::string& verb);
    /// Every known verb, sorted.
    static std::vector<std::string> Verbs();
    /// Finds the verb of a line split into words and runs its parser; throws ScriptError for an unknown verb.
    static ScriptStep Parse(const std::vector<std::string>& words);

    // Helpers for steps.
    /// The script's time now, in seconds since the start: unscaled game time plus the time the app spent in
    /// the background, when game time stood still.
    static double Now();
    /// True once game time has reached `deadline`, within half a frame (waits end on whole frames).
    static bool Reached(double deadline);
    /// An object by name in any loaded scene or by path from a scene root, inactive ones included; or null.
    static engine::GameObject* FindObject(const std::string& nameOrPath);
    /// The same, but an unknown object is bad input (ScriptError).
    static engine::GameObject* RequireObject(const std::string& nameOrPath);
    /// "Root/Child/Name" of an object, for messages.
    static std::string PathOf(const engine::GameObject* object);
};

}  // namespace app
