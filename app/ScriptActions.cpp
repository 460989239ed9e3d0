#include "app/ScriptActions.h"

#include <map>

#include "app/Background.h"
#include "app/BuiltinActions.h"
#include "app/InputEcho.h"
#include "app/ScriptError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace app {

namespace {

struct Verb {
    std::string usage;
    ScriptParser parse;
};

std::map<std::string, Verb>& Table() {
    static std::map<std::string, Verb> table;
    return table;
}

// The built-in verbs go in on first use, before any verb of another layer, so that one may replace them.
void EnsureBuiltins() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    BuiltinActions::RegisterAll();
}

}  // namespace

void ScriptActions::Register(const std::string& verb, const std::string& usage, ScriptParser parse) {
    EnsureBuiltins();
    Table()[verb] = Verb{usage, std::move(parse)};
}

bool ScriptActions::Has(const std::string& verb) {
    EnsureBuiltins();
    return Table().count(verb) > 0;
}

std::vector<std::string> ScriptActions::Verbs() {
    EnsureBuiltins();
    std::vector<std::string> verbs;
    for (const auto& [name, verb] : Table()) verbs.push_back(name);
    return verbs;
}

ScriptStep ScriptActions::Parse(const std::vector<std::string>& words) {
    EnsureBuiltins();
    if (words.empty()) throw ScriptError::BadInput("empty line");
    const auto& table = Table();
    std::size_t used = 1;
    auto it = table.end();
    if (words.size() >= 2) {
        it = table.find(words[0] + " " + words[1]);
        if (it != table.end()) used = 2;
    }
    if (it == table.end()) it = table.find(words[0]);
    if (it == table.end()) {
        // A first word that only starts two-word verbs gets the list of its second words.
        std::string kinds;
        const std::string prefix = words[0] + " ";
        for (const auto& [name, verb] : table)
            if (name.rfind(prefix, 0) == 0) kinds += (kinds.empty() ? "" : ", ") + name.substr(prefix.size());
        if (kinds.empty()) throw ScriptError::BadInput("unknown verb '" + InputEcho::Text(words[0]) + "'");
        const std::string kind = words.size() >= 2 ? "'" + InputEcho::Text(words[1]) + "'" : "nothing";
        throw ScriptError::BadInput("unknown " + words[0] + " " + kind + " (known: " + kinds + ")");
    }
    const ScriptArgs args(it->first, it->second.usage, {words.begin() + used, words.end()});
    ScriptStep step = it->second.parse(args);
    if (!step) throw ScriptError::BadInput("verb '" + it->first + "' made no step");
    return step;
}

double ScriptActions::Now() {
    // Game time stands still while the app is away, but a wait goes on.
    return engine::Time::realtimeSinceStartup + Background::TotalAway();
}

// Game time moves in whole frames: a deadline counts as reached within half a frame of it, so that
// "wait 1" at 60 Hz is exactly 60 frames and not 61 through rounding.
bool ScriptActions::Reached(double deadline) {
    return Now() + engine::Engine::Get().frameTime * 0.5 >= deadline;
}

engine::GameObject* ScriptActions::FindObject(const std::string& nameOrPath) {
    return engine::SceneManager::FindByNameOrPath(nameOrPath, true);
}

engine::GameObject* ScriptActions::RequireObject(const std::string& nameOrPath) {
    engine::GameObject* object = FindObject(nameOrPath);
    if (!object)
        throw ScriptError::BadInput("no object '" + InputEcho::Text(nameOrPath) + "' in the loaded scenes");
    return object;
}

std::string ScriptActions::PathOf(const engine::GameObject* object) {
    if (!object) return "(none)";
    std::string path = object->name;
    for (const engine::GameObject* p = object->Parent(); p; p = p->Parent()) path = p->name + "/" + path;
    return path;
}

}  // namespace app
