#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

/// The build order of scenes, loading by name or index, and searches over every loaded scene.
class SceneManager {
public:
    /// Fills a fresh scene with its content, as an editor file would describe it.
    using Builder = std::function<void(Scene&)>;

    /// Appends a scene to the build order.
    static void AddToBuild(const std::string& name, Builder builder);
    static void ClearBuild();
    static int sceneCountInBuildSettings();
    /// The build index of a scene name, or -1.
    static int BuildIndexOf(const std::string& name);
    /// The scene name at a build index, or "".
    static std::string NameOfBuildIndex(int index);

    /// Replaces the loaded scenes with this one at the start of the next frame; the last request of a frame
    /// wins.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    /// Loads over several frames; progress holds at 0.9 while allowSceneActivation is false.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Frames an asynchronous load takes to reach 0.9.
    static int asyncLoadFrames;

    /// Loads at once (tests and the executable's start), without waiting for a frame.
    static Scene* LoadSceneNow(const std::string& name);
    /// Makes an empty scene and makes it the active one (tests build fixtures in it).
    static Scene& CreateScene(const std::string& name);

    static Scene* GetActiveScene();
    /// Every loaded scene, the persistent one last.
    static std::vector<Scene*> LoadedScenes();
    /// The scene that DontDestroyOnLoad objects live in.
    static Scene& PersistentScene();
    static void MoveToPersistent(GameObject* object);

    /// Raised with the previous active scene's name and the new active scene.
    static Event<const std::string&, Scene*> activeSceneChanged;
    /// Raised after a scene's objects have had Awake and OnEnable.
    static Event<Scene*> sceneLoaded;
    /// Raised with the name of a scene that was unloaded.
    static Event<const std::string&> sceneUnloaded;

    /// An object by name anywhere in the loaded scenes, or by path from a scene root ("Level1/Bay").
    static GameObject* FindByNameOrPath(const std::string& nameOrPath, bool includeInactive);

    /// The first component of type T on an active object in any loaded scene.
    template <class T>
    static T* FindObjectOfType() {
        for (Scene* scene : LoadedScenes())
            for (GameObject* go : scene->AllObjects())
                if (go->activeInHierarchy())
                    if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Every component of type T on active objects in the loaded scenes.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes())
            for (GameObject* go : scene->AllObjects())
                if (includeInactive || go->activeInHierarchy())
                    for (T* t : go->GetComponents<T>()) found.push_back(t);
        return found;
    }

    /// Engine use: applies the pending load and advances an asynchronous one (start of a frame).
    static void ApplyPendingLoads();
    /// Engine use: unloads everything, the persistent scene included.
    static void UnloadAll();
    /// Engine use: forgets pending loads and events (the build order stays).
    static void Reset();
};

/// Shorthands game code uses.
template <class T>
T* FindObjectOfType() {
    return SceneManager::FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
