#include "app/AudioChecks.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/Background.h"
#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/ScriptError.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace app {

namespace {

// The source on the object, or bad input: a check on an object without sound is a mistake in the script.
engine::AudioSource& SourceOf(const std::string& target) {
    engine::GameObject* object = ScriptActions::RequireObject(target);
    auto* source = object->GetComponent<engine::AudioSource>();
    if (!source) throw ScriptError::BadInput(ScriptActions::PathOf(object) + " has no AudioSource");
    return *source;
}

ScriptParser PlayingCheck(bool wantPlaying) {
    return [wantPlaying](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string target = args.Text(0);
        return [target, wantPlaying] {
            // A phone plays no sound of an app in the background: its sources are held where they were.
            const bool away = Background::IsAway();
            const bool playing = SourceOf(target).isPlaying() && !away;
            if (playing != wantPlaying)
                throw ScriptError::CheckFailed(playing ? "found playing"
                                               : away  ? "found silent (the app is in the background)"
                                                       : "found silent");
            return true;
        };
    };
}

}  // namespace

void RegisterAudioChecks() {
    ScriptActions::Register("expect playing", "NAME_OR_PATH", PlayingCheck(true));
    ScriptActions::Register("expect silent", "NAME_OR_PATH", PlayingCheck(false));
    ScriptActions::Register("expect volume", "V", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const float expected = args.Float(0, "V");
        return [expected] {
            const float found = engine::AudioListener::volume;
            if (!(std::fabs(found - expected) <= 1e-4f))
                throw ScriptError::CheckFailed(fmt::format("found {:g}", found));
            return true;
        };
    });
}

}  // namespace app
