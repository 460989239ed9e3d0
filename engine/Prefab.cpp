/*
 * Builds a fresh object tree from a template by running its builder on a new root. Both
 * Instantiate overloads go through Make, which brackets creation, building and posing in one
 * deferred-activation span.
 */
#include "engine/Prefab.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    // Null pose pointers leave the root's transform as the builder set it.
    return Make(parent, nullptr, nullptr);
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation,
                                Transform* parent) const {
    return Make(parent, &position, &rotation);
}

GameObject* Prefab::Make(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
    if (!build_) {
        Debug::LogError("The template '" + name_ + "' you want to instantiate is empty.");
        return nullptr;
    }
    // A destroyed parent counts as none, so the instance then goes to the root of the active
    // scene.
    Scene* scene = parent && IsAlive(parent) ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
    if (!scene) scene = &SceneManager::CreateScene("Untitled");
    Engine& engine = Engine::Get();
    engine.BeginDeferredActivation();
    GameObject& root =
        scene->CreateObject(name_ + "(Clone)", parent && IsAlive(parent) ? parent->gameObject() : nullptr);
    // An exception from the builder stops here so that EndDeferredActivation still runs; the
    // caller gets the root with whatever was built before the throw.
    try {
        build_(root);
    } catch (const std::exception& e) {
        Debug::LogException("Exception while building '" + name_ + "': " + e.what());
    } catch (...) {
        Debug::LogException("Exception while building '" + name_ + "': unknown exception");
    }
    // The instance's Awake and OnEnable already see the pose it was asked for.
    if (position && rotation && !root.IsDestroyed())
        root.transform()->SetPositionAndRotation(*position, *rotation);
    engine.EndDeferredActivation();
    return &root;
}

}  // namespace engine
