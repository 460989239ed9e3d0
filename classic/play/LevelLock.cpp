/*
 * Keeps `locked` in step with the database and lets a click through only while it is false. Check
 * runs at start, on each enabling and then once a second, so an unlock made elsewhere appears
 * without reopening the menu. Click uses the last result.
 */
#include "classic/play/LevelLock.h"

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LevelLoader.h"
#include "classic/play/SceneHelpers.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace classic {

void LevelLock::Methods(engine::MethodTable<LevelLock>& m) {
    // Start repeats Check by this name, so the two strings must change together.
    m.Add("Check", &LevelLock::Check);
    m.Add("Click", &LevelLock::Click);
}

void LevelLock::Start() {
    Check();
    InvokeRepeating("Check", 1.0f, 1.0f);
}

void LevelLock::OnEnable() {
    Check();
}

void LevelLock::Check() {
    locked = !Database::Instance().CheckLevel(level);
    SetShown(theLock.get(), locked);
    SetShown(theNumber.get(), !locked);
}

void LevelLock::Click() {
    if (locked) return;
    if (GameConfigs::GetLevelID(level) < 0) {
        engine::Debug::LogWarning("LevelLock: '" + level + "' is not a level of the catalogue.");
        return;
    }
    LevelLoader* loader = engine::FindObjectOfType<LevelLoader>();
    if (!loader) {
        engine::Debug::LogWarning("LevelLock: no LevelLoader in the scene to open level " + level + ".");
        return;
    }
    loader->OpenLevel(level);
}

}  // namespace classic
