/*
 * Keeps the build list, the loaded scenes and the queued loads in one shared state, and replaces
 * scenes through a single path. LoadScene and LoadSceneAsync only record a request;
 * ApplyPendingLoads, called at the start of a frame, later turns it into LoadIndex and then
 * Activate. LoadSceneNow and CreateScene reach Activate without waiting. Activate unloads the old
 * scenes, installs and builds the new one, then raises the events. The persistent scene sits
 * outside the list Activate empties, so it survives scene changes until UnloadAll.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

namespace {
struct BuildEntry {
    std::string name;
    SceneManager::Builder builder;
};
struct AsyncLoad {
    std::shared_ptr<AsyncOperation> operation;
    int buildIndex;
    int frames = 0;
};
struct SceneState {
    std::vector<BuildEntry> build;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // Build index of the requested scene, -1 when none is waiting.
    int pendingIndex = -1;
    std::vector<AsyncLoad> asyncLoads;
};
SceneState& S() {
    // Never destroyed, like the engine: nothing may run scene callbacks during static destruction.
    static SceneState* state = new SceneState;
    return *state;
}

// Runs one event dispatch and logs an exception from it under the event's name, so the caller's
// remaining steps still run.
template <class F>
void Notify(const char* event, F&& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Exception in ") + event + " handler: " + e.what());
    } catch (...) {
        Debug::LogException(std::string("Exception in ") + event + " handler: unknown exception");
    }
}

Scene* Activate(std::unique_ptr<Scene> scene, const SceneManager::Builder* builder) {
    SceneState& s = S();
    // Copied now because the old scene is freed before activeSceneChanged is raised.
    const std::string previous = s.active ? s.active->name() : "";
    // The old scenes leave the shared state before they unload, so their callbacks see no active
    // scene and LoadedScenes gives them only the persistent one, if it exists.
    auto old = std::move(s.scenes);
    s.scenes.clear();
    s.active = nullptr;
    for (auto& scene : old) {
        const std::string name = scene->name();
        scene->Unload();
        Notify("sceneUnloaded", [&] { SceneManager::sceneUnloaded.Invoke(name); });
    }
    old.clear();
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    s.active = raw;
    if (builder && *builder) {
        Engine& engine = Engine::Get();
        engine.BeginDeferredActivation();
        try {
            (*builder)(*raw);
        } catch (const std::exception& e) {
            Debug::LogException("Exception while building scene '" + raw->name() + "': " + e.what());
        } catch (...) {
            Debug::LogException("Exception while building scene '" + raw->name() + "': unknown exception");
        }
        // Reached after a throwing builder too, so deferral is ended either way; the partly built
        // scene remains active.
        engine.EndDeferredActivation();
    }
    // Their subscribers are game callbacks: one that throws is logged and the load still completes.
    Notify("activeSceneChanged", [&] { SceneManager::activeSceneChanged.Invoke(previous, raw); });
    Notify("sceneLoaded", [&] { SceneManager::sceneLoaded.Invoke(raw); });
    return raw;
}

Scene* LoadIndex(int index) {
    SceneState& s = S();
    // Checked again here because the build list may have shrunk since the request was recorded.
    if (index < 0 || index >= static_cast<int>(s.build.size())) return nullptr;
    const BuildEntry entry = s.build[static_cast<std::size_t>(index)];  // a builder may change the build list
    return Activate(std::make_unique<Scene>(entry.name, index), &entry.builder);
}

int ResolveOrComplain(const std::string& name) {
    const int index = SceneManager::BuildIndexOf(name);
    if (index < 0)
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings");
    return index;
}
}  // namespace

int SceneManager::asyncLoadFrames = 10;
Event<const std::string&, Scene*> SceneManager::activeSceneChanged;
Event<Scene*> SceneManager::sceneLoaded;
Event<const std::string&> SceneManager::sceneUnloaded;

void SceneManager::AddToBuild(const std::string& name, Builder builder) {
    S().build.push_back({name, std::move(builder)});
}
void SceneManager::ClearBuild() {
    S().build.clear();
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().build.size());
}

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& build = S().build;
    // With duplicate names the earliest entry wins.
    for (std::size_t i = 0; i < build.size(); ++i)
        if (build[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    const auto& build = S().build;
    if (index < 0 || index >= static_cast<int>(build.size())) return "";
    return build[static_cast<std::size_t>(index)].name;
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = ResolveOrComplain(name);
    // An unknown name leaves an earlier request in place. The index is stored, not the name, so
    // changes to the build list before the next frame affect what loads.
    if (index >= 0) S().pendingIndex = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings");
        return;
    }
    S().pendingIndex = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const int index = ResolveOrComplain(name);
    if (index < 0) return nullptr;
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    S().asyncLoads.push_back({operation, buildIndex, 0});
    return operation;
}

Scene* SceneManager::LoadSceneNow(const std::string& name) {
    const int index = ResolveOrComplain(name);
    // On success the previous scenes are already destroyed when this returns, so pointers into
    // them must not be used afterwards.
    return index < 0 ? nullptr : LoadIndex(index);
}

Scene& SceneManager::CreateScene(const std::string& name) {
    return *Activate(std::make_unique<Scene>(name, -1), nullptr);
}

void SceneManager::ApplyPendingLoads() {
    SceneState& s = S();
    if (s.pendingIndex >= 0) {
        const int index = s.pendingIndex;
        // Cleared before loading, so a LoadScene call from a builder or callback survives as the
        // next frame's request.
        s.pendingIndex = -1;
        LoadIndex(index);
    }
    // Asynchronous loads advance one step a frame; only the first in line may activate.
    for (std::size_t i = 0; i < s.asyncLoads.size(); ++i) {
        AsyncLoad& load = s.asyncLoads[i];
        // At least one step, which also keeps the division below from having a zero divisor.
        const int frames = std::max(1, asyncLoadFrames);
        load.frames = std::min(load.frames + 1, frames);
        // With 10 frames, the first call gives 0.09, the fifth 0.45 and the tenth 0.9; the capped
        // count then holds it there until activation.
        load.operation->progress = 0.9f * static_cast<float>(load.frames) / static_cast<float>(frames);
    }
    if (!s.asyncLoads.empty()) {
        AsyncLoad& first = s.asyncLoads.front();
        // A first load held by allowSceneActivation also holds back those queued behind it, though
        // their progress goes on rising to 0.9.
        if (first.frames >= std::max(1, asyncLoadFrames) && first.operation->allowSceneActivation) {
            // Taken out of the queue before loading, because a callback may queue another load,
            // which can reallocate the vector and leave first dangling.
            AsyncLoad load = std::move(first);
            s.asyncLoads.erase(s.asyncLoads.begin());
            LoadIndex(load.buildIndex);
            load.operation->progress = 1.0f;
            load.operation->isDone = true;
            Notify("completed", [&] { load.operation->completed.Invoke(load.operation.get()); });
        }
    }
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneState& s = S();
    std::vector<Scene*> scenes;
    for (auto& scene : s.scenes) scenes.push_back(scene.get());
    if (s.persistent) scenes.push_back(s.persistent.get());
    return scenes;
}

Scene& SceneManager::PersistentScene() {
    SceneState& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *s.persistent;
}

void SceneManager::MoveToPersistent(GameObject* object) {
    // Starts from the root, so passing a child moves its whole hierarchy.
    Transform* root = object->transform()->root();
    GameObject* go = root->gameObject();
    Scene& persistent = PersistentScene();
    if (go->scene() && go->scene() != &persistent) go->scene()->MoveObjectTo(go, &persistent);
}

GameObject* SceneManager::FindByNameOrPath(const std::string& nameOrPath, bool includeInactive) {
    if (nameOrPath.empty()) return nullptr;
    const auto slash = nameOrPath.find('/');
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // For Level1/Bay the root must be named Level1 and Bay is looked up below it; a miss,
            // or an inactive match that is not wanted, goes on to the next root.
            if (slash != std::string::npos) {
                if (root->name != nameOrPath.substr(0, slash)) continue;
                Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
                if (t && (includeInactive || t->gameObject()->activeInHierarchy())) return t->gameObject();
                continue;
            }
            GameObject* found = nullptr;
            root->VisitSubtree(includeInactive, [&](const GameObject& go) {
                if (go.name == nameOrPath) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void SceneManager::UnloadAll() {
    SceneState& s = S();
    auto scenes = std::move(s.scenes);
    s.scenes.clear();
    s.active = nullptr;
    for (auto& scene : scenes) scene->Unload();
    // Unloaded last, so OnDestroy code in the other scenes can still reach persistent objects.
    // sceneUnloaded is not raised on this path.
    if (s.persistent) {
        s.persistent->Unload();
        s.persistent.reset();
    }
}

// Leaves loaded scenes alone. Callers may still hold a dropped operation, but it no longer
// advances.
void SceneManager::Reset() {
    SceneState& s = S();
    s.pendingIndex = -1;
    s.asyncLoads.clear();
    asyncLoadFrames = 10;
    activeSceneChanged.Clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
