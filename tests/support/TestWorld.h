#pragma once

#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transcript.h"

namespace testing_support {

/// A fresh engine for one test: scenes unloaded, statics reset, an in-memory store, log and transcript
/// captured, and an empty active scene to build a fixture in.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    /// An object in the active scene (or below `parent`).
    engine::GameObject& Create(const std::string& name, engine::GameObject* parent = nullptr);
    /// An object holding one new component of type T.
    template <class T, class... Args>
    T* Make(const std::string& name, Args&&... args) {
        return Create(name).AddComponent<T>(std::forward<Args>(args)...);
    }

    void Frame() { engine::Engine::Get().Frame(); }
    void RunFrames(int n) { engine::Engine::Get().RunFrames(n); }
    void RunSeconds(float s) { engine::Engine::Get().RunSeconds(s); }

    /// True when a captured log line contains the text.
    static bool Logged(const std::string& text) { return engine::Debug::CapturedContains(text); }
};

}  // namespace testing_support
