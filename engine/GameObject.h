#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Arg.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/ComponentIndex.h"
#include "engine/Object.h"
#include "engine/Watched.h"

namespace engine {

class Scene;
class Transform;

/// A scene object: a name, tag, layer, an active flag, a transform and the components attached to it.
class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Watched<int> layer = 0;  ///< the physics reads it at the next step

    const std::string& GetName() const override { return name; }
    Transform* transform() const { return transform_; }
    /// The scene that holds the object (the persistent scene after DontDestroyOnLoad).
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object; Awake, OnEnable and OnDisable run inside this call.
    void SetActive(bool value);
    bool CompareTag(const std::string& value) const { return tag == value; }

    /// Attaches a new component; its Awake and OnEnable run inside this call when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        const auto found = FindComponents<T>();
        return found.empty() ? nullptr : static_cast<T*>(static_cast<std::remove_cv_t<T>*>(found.front()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        const auto found = FindComponents<T>();
        std::vector<T*> result;
        result.reserve(found.size());
        for (void* p : found) result.push_back(static_cast<T*>(static_cast<std::remove_cv_t<T>*>(p)));
        return result;
    }
    /// Engine use: calls `visit` with each component of type T in order, copying nothing; `visit` must
    /// neither add nor remove components.
    template <class T, class F>
    void VisitComponents(F&& visit) const {
        for (void* p : FindComponents<T>()) visit(static_cast<T*>(static_cast<std::remove_cv_t<T>*>(p)));
    }
    /// This object's component or, depth first, the first one below it (active objects only unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    /// This object's component or the nearest parent's.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Every attached component, in the order they were added.
    std::vector<Component*> AllComponents() const;

    /// Calls the named operation on every behaviour of this active object that has it (one warning when none
    /// has).
    void SendMessage(const std::string& method, const Arg& arg = {}, bool requireReceiver = true);

    /// The first active object of that name in any loaded scene; a name with '/' is a path from a scene root.
    static GameObject* Find(const std::string& nameOrPath);
    /// The first active object with that tag.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    /// Engine use: the parent object, or null for a root.
    GameObject* Parent() const;
    /// Engine use: true while the engine holds back Awake and OnEnable (a scene or template is being built).
    bool activationDeferred() const;
    /// Engine use: sends OnEnable or OnDisable to one behaviour after its switch changed.
    void RefreshBehaviour(Behaviour* behaviour);
    /// Engine use: recomputes the active state after a change of parent or flag, with its callbacks.
    void UpdateActiveInHierarchy();
    /// Engine use: runs the pending first activation of every component (end of a deferred build).
    void ActivateComponents();
    /// Engine use: destroys this object and everything below it now.
    void DestroyNow();
    /// Engine use: destroys one component now.
    void DestroyComponentNow(Component* component);
    /// Engine use: visits this object and the objects below it, depth first, while `visit` returns true.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;

private:
    friend class Scene;
    friend class Transform;
    GameObject(std::string objectName, Scene* owner);

    void Attach(std::unique_ptr<Component> component);
    /// The index forgets its answers: a component came or went.
    void ComponentsChanged();
    template <class T>
    std::span<void* const> FindComponents() const {
        using U = std::remove_cv_t<T>;
        return index_.Find(
            ComponentTypeKey<U>(), [](Component* c) -> void* { return dynamic_cast<U*>(c); }, components_);
    }
    void NotifyActivated();
    void NotifyDeactivated();
    void SetSceneRecursive(Scene* scene);

    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;  // where the owning scene keeps it, so that it is found without a search
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    ComponentIndex index_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ =
        false;  // DestroyNow is under way: callbacks that destroy it (or its parent) again return
};

}  // namespace engine

#include "engine/Transform.h"

namespace engine {

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    // A parent being torn down keeps its gone children listed until the last of them went.
    for (Transform* child : transform_->children())
        if (!child->IsDestroyed() && !child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
