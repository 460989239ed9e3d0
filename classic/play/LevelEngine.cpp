/*
 * Opens a level or free map in steps: the index is turned into an id, the database is asked
 * whether that id is open, and only then does the loader get the index. A refusal on the way
 * leaves the loading panel untouched.
 */
#include "classic/play/LevelEngine.h"

#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LoadingScript.h"
#include "classic/play/SceneHelpers.h"
#include "engine/Debug.h"

namespace classic {

namespace {

// The id at a 1-based index, or null (logged) outside the table.
const std::string* At(const std::vector<std::string>& ids, int index) {
    // Widened before the subtraction so that the lowest int cannot overflow. Index 1 gives 0, the
    // first entry; index 0 gives -1 and is refused.
    const long long i = static_cast<long long>(index) - 1;
    if (i < 0 || i >= static_cast<long long>(ids.size())) {
        engine::Debug::LogWarning("LevelEngine: no entry at index " + std::to_string(index) + ".");
        return nullptr;
    }
    return &ids[static_cast<std::size_t>(i)];
}

// Shows the loading panel and has the loader open the entry at `index` with `open`.
void Load(LevelEngine& opener, int index, void (LoadingScript::*open)()) {
    LoadingScript* loader = opener.loadingScript.get();
    // Tested before the panel is shown, or the panel would cover the menu with nothing loading.
    if (!loader) {
        engine::Debug::LogWarning("LevelEngine: no loading script.");
        return;
    }
    SetShown(opener.LoadingPanel.get(), true);
    // The loader's open methods take no argument, so the index must be in place before the call.
    loader->LevelIndex = index;
    (loader->*open)();
}

}  // namespace

void LevelEngine::Methods(engine::MethodTable<LevelEngine>& m) {
    m.Add("OpenLevel", &LevelEngine::OpenLevel);
    m.Add("OpenFreeMap", &LevelEngine::OpenFreeMap);
}

void LevelEngine::OpenLevel(int index) {
    const std::string* id = At(GameConfigs::Levels, index);
    if (!id || !Database::Instance().CheckLevel(*id)) return;
    Load(*this, index, &LoadingScript::OpenLevel);
}

void LevelEngine::OpenFreeMap(int index) {
    const std::string* id = At(GameConfigs::FreeMaps, index);
    if (!id || !Database::Instance().CheckFreeMap(*id)) return;
    Load(*this, index, &LoadingScript::OpenFreeMap);
}

}  // namespace classic
