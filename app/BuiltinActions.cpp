/*
 * Adds the general play-script verbs to ScriptActions, each as a pair of nested closures. The
 * outer one runs while the script is read: it checks the arguments, so a malformed line fails
 * before anything is played, and copies what it needs into the step. The step runs when the line
 * is reached and looks up scenes, objects and buttons only then. It returns true when the line is
 * done, false to be called again later, and throws ScriptError when a check fails. State that must
 * last between calls, such as a deadline, lives in the step's own captures.
 */
#include "app/BuiltinActions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Background.h"
#include "app/InputEcho.h"
#include "app/ScriptActions.h"
#include "app/ScriptError.h"
#include "app/TouchGate.h"
#include "app/TranscriptIndex.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MonoBehaviour.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSource.h"

namespace app {

namespace {

using engine::GameObject;

// Marks where a text begins and ends, so that an empty one shows as a pair of quotes in a failure.
// Quotes inside the text are not escaped.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Without an active scene this answers a placeholder, so the waits and checks can compare and
// report the result without a null test.
std::string ActiveSceneName() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "(none)";
}

// Called while the script is read, so a misspelt scene name fails at once instead of running out
// the limit of a wait. The callers copy the name into their step, because the reference comes from
// args.
const std::string& RequireSceneName(const ScriptArgs& args, std::size_t index) {
    const std::string& name = args.Text(index);
    if (engine::SceneManager::BuildIndexOf(name) < 0)
        args.Fail("no scene '" + InputEcho::Text(name) + "' in the build order");
    return name;
}

bool NearlyEqual(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(b));
}

// Whether a binding's fixed argument is the one the script wrote.
bool ArgMatches(const engine::Arg& arg, const std::string& text) {
    // The type stored in the binding decides how the script's text is read; text that does not
    // parse as that type is no match.
    if (const int* i = std::get_if<int>(&arg)) {
        int value = 0;
        return ScriptArgs::ParseInt(text, value) && value == *i;
    }
    if (const float* f = std::get_if<float>(&arg)) {
        float value = 0.0f;
        return ScriptArgs::ParseFloat(text, value) && NearlyEqual(*f, value);
    }
    // A true binding accepts "true" or "1", a false one "false" or "0", in exactly that spelling.
    if (const bool* b = std::get_if<bool>(&arg))
        return text == (*b ? "true" : "false") || text == (*b ? "1" : "0");
    if (const std::string* s = std::get_if<std::string>(&arg)) return *s == text;
    // An argument of another kind matches no text, so a press that names an argument passes such a
    // binding by.
    return false;
}

// Whether any behaviour of the loaded scenes, hidden ones included, has that operation: a name that none
// has is a typo in the script, not a button that is missing at this moment.
bool OperationExists(const std::string& className, const std::string& method) {
    // Walks the behaviours of the loaded scenes, so press calls it only to explain a failure.
    for (engine::MonoBehaviour* behaviour : engine::FindObjectsOfType<engine::MonoBehaviour>(true))
        if (className == behaviour->ClassName() && behaviour->HasMethod(method)) return true;
    return false;
}

// Both waits measure time with ScriptActions::Now and are the steps here, beside key, that can
// answer false.
void RegisterWaits() {
    ScriptActions::Register("wait", "SECONDS", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const double seconds = args.Seconds(0, "SECONDS");
        // A deadline of -1 means "not started". It is set on the first call and not when the
        // script is read, since earlier lines take time of their own: wait 2 first called at 12.5
        // ends at 14.5. The lambda is mutable so that the deadline survives to the next call.
        return [seconds, deadline = -1.0]() mutable {
            if (deadline < 0.0) deadline = ScriptActions::Now() + seconds;
            return ScriptActions::Reached(deadline);
        };
    });
    ScriptActions::Register(
        "wait-until scene", "NAME [MAX_SECONDS]", [](const ScriptArgs& args) -> ScriptStep {
            args.Count(1, 2);
            const std::string name = RequireSceneName(args, 0);
            // The limit is optional; without it the scene has 30 seconds to appear.
            const double limit = args.size() > 1 ? args.Seconds(1, "MAX_SECONDS") : 30.0;
            return [name, limit, deadline = -1.0]() mutable {
                if (deadline < 0.0) deadline = ScriptActions::Now() + limit;
                // The scene is compared before the deadline, so a scene that arrives just as the
                // time runs out still passes, and even a limit of 0 gets one look.
                if (ActiveSceneName() == name) return true;
                if (ScriptActions::Reached(deadline))
                    throw ScriptError::CheckFailed(
                        fmt::format("not reached within {:g} s: found {}", limit, ActiveSceneName()));
                // Keeps the line current, so the scene is compared again on the next call.
                return false;
            };
        });
}

// The verbs differ in how much of the way of a real touch they follow. click goes through the
// screen position and whatever covers it, press finds a button by what it is bound to wherever it
// lies, and key and pointer feed engine::Input directly.
void RegisterControls() {
    ScriptActions::Register("click", "NAME_OR_PATH", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string target = args.Text(0);
        return [target] {
            // The object is resolved before the touch gate is asked, so an unknown name is
            // reported as such even while touches are blocked.
            GameObject* object = ScriptActions::RequireObject(target);
            TouchGate::RequireOpen();
            auto* button = object->GetComponent<engine::Button>();
            if (!button) throw ScriptError::CheckFailed(ScriptActions::PathOf(object) + " has no Button");
            // These states are tested ahead of the raycast to give their own message; otherwise a
            // hidden button would only be reported as covered or as taking no tap.
            if (!object->activeInHierarchy() || !button->enabled())
                throw ScriptError::CheckFailed("button " + ScriptActions::PathOf(object) + " is inactive");
            if (!button->IsInteractable())
                throw ScriptError::CheckFailed("button " + ScriptActions::PathOf(object) +
                                               " is not interactable");
            // A finger's tap at the centre of the button: whatever lies on top there takes it.
            const engine::Vector2 centre = engine::RectTransform::ScreenRectOf(object).center();
            // The front hit is the topmost one, the object a finger would meet first.
            const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(centre);
            GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
            if (!top)
                throw ScriptError::CheckFailed(
                    fmt::format("nothing takes a tap at its centre ({:g}, {:g})", centre.x, centre.y));
            // The topmost hit may be a child of the button, such as its label. What counts is the
            // object that handles the click on its behalf, and that must be the button itself.
            if (engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(top) != object)
                throw ScriptError::CheckFailed("covered by " + ScriptActions::PathOf(top));
            // The tap is delivered here, and ClickAt answers who took it; the tests above only
            // predict this.
            if (engine::EventSystem::ClickAt(centre.x, centre.y) != object)
                throw ScriptError::CheckFailed("button " + ScriptActions::PathOf(object) + " took no tap");
            return true;
        };
    });
    ScriptActions::Register("press", "Class.Method [ARG]", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 2);
        const std::string operation = args.Text(0);
        const auto dot = operation.find('.');
        // Exactly one dot, with text on both sides: "Shop.Buy" splits into "Shop" and "Buy", while
        // "Shop", ".Buy", "Shop." and "A.Shop.Buy" are refused.
        if (dot == std::string::npos || dot == 0 || dot + 1 == operation.size() ||
            operation.find('.', dot + 1) != std::string::npos)
            args.Fail("'" + InputEcho::Text(operation) + "' is not Class.Method");
        const std::string className = operation.substr(0, dot);
        const std::string method = operation.substr(dot + 1);
        // Kept apart from the text, so that an argument left out (any bound argument will do)
        // differs from an empty one (which must match).
        const bool withArg = args.size() > 1;
        const std::string arg = args.TextOr(1, "");
        return [=] {
            std::string unusable;
            // Hidden buttons are included, so that a bound button that cannot be used is told
            // apart from one that does not exist.
            for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
                bool bound = false;
                // One button may carry several bindings; a single match is enough. A binding
                // without a target is passed over.
                for (const auto& binding : button->onClick.bindings())
                    if (binding.target && binding.className == className && binding.method == method &&
                        (!withArg || ArgMatches(binding.arg, arg)))
                        bound = true;
                if (!bound) continue;
                // The first button that accepts the click ends the search. One that refuses does
                // not, because another screen may hold a usable button with the same binding; only
                // the first refusal is kept for the message.
                if (button->Click()) return true;
                if (unusable.empty()) unusable = ScriptActions::PathOf(button->gameObject());
            }
            const std::string what = operation + (withArg ? " " + arg : "");
            // With no matching button at all, an operation that no loaded behaviour has is bad
            // input. If the operation exists, the line is a failed check instead.
            if (unusable.empty() && !OperationExists(className, method))
                throw ScriptError::BadInput("no operation " + operation + " in the loaded scenes");
            if (!unusable.empty())
                throw ScriptError::CheckFailed("the button bound to " + what + " (" + unusable +
                                               ") is inactive or not interactable");
            throw ScriptError::CheckFailed("no button is bound to " + what);
        };
    });
    ScriptActions::Register("key", "NAME", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string key = args.Text(0);
        // An unknown key name is refused while the script is read.
        if (!engine::Input::IsKeyName(key)) args.Fail("unknown key '" + InputEcho::Text(key) + "'");
        // Down for the coming frame, up for the one after.
        return [key, pressed = false]() mutable {
            // The first call presses and answers false, so that a frame can see the key held; the
            // second call releases it and ends the line.
            if (!pressed) {
                engine::Input::PressKey(key);
                pressed = true;
                return false;
            }
            engine::Input::ReleaseKey(key);
            return true;
        };
    });
    ScriptActions::Register("pointer", "down|drag|up X Y", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(3, 3);
        const std::string kind = args.OneOf(0, {"down", "drag", "up"});
        // Positions may be negative or beyond the screen's edge, within this bound on both sides.
        constexpr float kMax = ScriptArgs::kMaxScreenPosition;
        const float x = args.FloatIn(1, -kMax, kMax, "X");
        const float y = args.FloatIn(2, -kMax, kMax, "Y");
        return [kind, x, y] {
            // A finger on a full-screen ad, or on a phone whose screen shows another app, touches no game.
            if (const std::string blocker = TouchGate::Blocker(); !blocker.empty()) {
                // Unlike click, a blocked pointer is no failure: the line is logged with its
                // reason and counts as done.
                engine::Transcript::Write("log", fmt::format("pointer {} {:g} {:g}: not seen by the game: {}",
                                                             kind, x, y, blocker));
                return true;
            }
            // OneOf let through only three words, so the last branch can only be "up".
            if (kind == "down")
                engine::Input::PointerDown(x, y);
            else if (kind == "drag")
                engine::Input::PointerMove(x, y);
            else
                engine::Input::PointerUp(x, y);
            return true;
        };
    });
}

// Notices of the platform and the state of the network. These steps finish on their first call or
// throw.
void RegisterApplication() {
    ScriptActions::Register("app", "pause|resume|lowmemory|quit", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string what = args.OneOf(0, {"pause", "resume", "lowmemory", "quit"});
        return [what] {
            auto& engine = engine::Engine::Get();
            // A second pause, or a resume in front, is a failed check, so the notices go out in
            // matching pairs from this verb.
            if (what == "pause") {
                // A phone that leaves the app loses focus first and then pauses it; coming back is the
                // mirror. In between the app stands still: the game loop runs no frame.
                if (Background::IsAway())
                    throw ScriptError::CheckFailed("the app is already in the background");
                // Both notices go out before Leave, so their handlers still run with IsAway false,
                // and what they write stands before the "paused" line.
                engine.SendApplicationFocus(false);
                engine.SendApplicationPause(true);
                Background::Leave();
                engine::Transcript::Write("app", "paused");
            } else if (what == "resume") {
                if (!Background::IsAway()) throw ScriptError::CheckFailed("the app is not in the background");
                // Return comes before the notices, so handlers find the app in front again and
                // their output follows the "resumed" line. It also ends the absence, so the
                // seconds must be taken from its result.
                const double away = Background::Return();
                engine::Transcript::Write("app", fmt::format("resumed after {:.2f} s away", away));
                engine.SendApplicationPause(false);
                engine.SendApplicationFocus(true);
            } else if (what == "lowmemory") {
                engine::Application::lowMemory.Invoke();
            } else {
                engine::Application::Quit();
            }
            return true;
        };
    });
    ScriptActions::Register("online", "", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(0, 0);
        return [] {
            // The setting stays until something sets it again, such as an offline line.
            engine::Application::internetReachability =
                engine::NetworkReachability::ReachableViaLocalAreaNetwork;
            return true;
        };
    });
    ScriptActions::Register("offline", "", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(0, 0);
        return [] {
            engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
            return true;
        };
    });
}

// These checks look once, at the moment their line runs: they pass or throw and never wait. A
// script that must allow for a delay needs a wait line before them.
void RegisterStateChecks() {
    ScriptActions::Register("expect scene", "NAME", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string name = RequireSceneName(args, 0);
        return [name] {
            if (ActiveSceneName() != name) throw ScriptError::CheckFailed("found " + ActiveSceneName());
            return true;
        };
    });
    ScriptActions::Register("expect pref", "KEY VALUE", [](const ScriptArgs& args) -> ScriptStep {
        const std::string key = args.Text(0);
        // The value is the rest of the line and not a single word, so it may contain spaces.
        const std::string expected = args.Rest(1);
        return [key, expected] {
            const auto entry = engine::PlayerPrefs::Get(key);
            if (!entry) throw ScriptError::CheckFailed("found no value");
            bool same = false;
            // The comparison follows the type the pref was stored with. An expected value that
            // does not parse as that type leaves same false and is reported as a mismatch, not as
            // bad input.
            switch (entry->type) {
                case engine::PrefType::Int: {
                    int value = 0;
                    same = ScriptArgs::ParseInt(expected, value) && value == entry->intValue;
                    break;
                }
                case engine::PrefType::Float: {
                    float value = 0.0f;
                    same = ScriptArgs::ParseFloat(expected, value) && NearlyEqual(entry->floatValue, value);
                    break;
                }
                case engine::PrefType::String:
                    same = entry->stringValue == expected;
                    break;
            }
            // Only strings are quoted, so a stored string "5" and a stored number 5 can be told
            // apart in the message.
            if (!same) {
                const std::string found = entry->ValueText();
                throw ScriptError::CheckFailed(
                    "found " + (entry->type == engine::PrefType::String ? Quoted(found) : found));
            }
            return true;
        };
    });
    ScriptActions::Register("expect active", "NAME_OR_PATH", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string target = args.Text(0);
        return [target] {
            // An object that is itself switched on but sits under a hidden parent counts as
            // inactive.
            if (!ScriptActions::RequireObject(target)->activeInHierarchy())
                throw ScriptError::CheckFailed("found inactive");
            return true;
        };
    });
    ScriptActions::Register("expect inactive", "NAME_OR_PATH", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string target = args.Text(0);
        return [target] {
            // A misspelt name must not pass as hidden: an unknown object is bad input here as everywhere.
            if (ScriptActions::RequireObject(target)->activeInHierarchy())
                throw ScriptError::CheckFailed("found active");
            return true;
        };
    });
    ScriptActions::Register("expect text", "NAME_OR_PATH TEXT", [](const ScriptArgs& args) -> ScriptStep {
        const std::string target = args.Text(0);
        const std::string expected = args.Rest(1);
        return [target, expected] {
            const GameObject* object = ScriptActions::RequireObject(target);
            const engine::TextSource* source = nullptr;
            // The first component that can show text is used. The cast resets source to null at
            // each component that cannot, so null after the loop means there was none.
            for (engine::Component* component : object->AllComponents())
                if ((source = dynamic_cast<const engine::TextSource*>(component))) break;
            if (!source) throw ScriptError::CheckFailed(ScriptActions::PathOf(object) + " shows no text");
            const std::string found = source->CurrentText();
            // The match is exact, including case and spaces.
            if (found != expected) throw ScriptError::CheckFailed("found " + Quoted(found));
            return true;
        };
    });
}

// These checks read what the run has written up to now; a later event or log line does not help a
// check that has already run.
void RegisterTranscriptChecks() {
    ScriptActions::Register("expect event", "NAME", [](const ScriptArgs& args) -> ScriptStep {
        const std::string name = args.Rest(0);
        return [name] {
            // A run that keeps no index has written nothing for the checks.
            const TranscriptIndex* index = TranscriptIndex::Current();
            if (index && index->EventWritten(name)) return true;
            // The last few events say more about what went wrong than "not found" does.
            if (!index || index->eventCount() == 0) throw ScriptError::CheckFailed("found no event");
            // The kept events are joined with commas, and a leading "..." tells that older ones
            // were dropped: with 9 written and 3 kept it reads "found only ..., a, b, c".
            std::string list;
            for (const std::string& detail : index->lastEvents()) list += (list.empty() ? "" : ", ") + detail;
            const bool more = index->eventCount() > index->lastEvents().size();
            throw ScriptError::CheckFailed("found only " + std::string(more ? "..., " : "") + list);
        };
    });
    ScriptActions::Register("expect no-event", "NAME", [](const ScriptArgs& args) -> ScriptStep {
        const std::string name = args.Rest(0);
        return [name] {
            const TranscriptIndex* index = TranscriptIndex::Current();
            // No index means no event was recorded, which satisfies this check, while the same
            // case fails expect event.
            if (!index) return true;
            if (const auto line = index->FirstEvent(name))
                throw ScriptError::CheckFailed("found " + line->Text());
            return true;
        };
    });
    ScriptActions::Register("expect log", "TEXT", [](const ScriptArgs& args) -> ScriptStep {
        // Looked for from the moment the script loads, in every log line its run writes.
        std::shared_ptr<const TranscriptIndex::LogWatch> watch = TranscriptIndex::WatchLog(args.Rest(0));
        // The step shares ownership of the watch begun at load, so the watch lives as long as the
        // step and covers lines written before this one is reached.
        return [watch] {
            if (watch->seen()) return true;
            throw ScriptError::CheckFailed("found no log line containing it");
        };
    });
}

}  // namespace

// The clock and sound verbs are not among these; ClockActions and RegisterAudioChecks add their
// own.
void BuiltinActions::RegisterAll() {
    RegisterWaits();
    RegisterControls();
    RegisterApplication();
    RegisterStateChecks();
    RegisterTranscriptChecks();
}

}  // namespace app
