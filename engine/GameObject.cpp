#include "engine/GameObject.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/MonoBehaviour.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene* owner) : name(std::move(objectName)), scene_(owner) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

bool GameObject::activationDeferred() const {
    return Engine::Get().deferringActivation();
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> all;
    for (const auto& c : components_)
        if (!c->IsDestroyed()) all.push_back(c.get());
    return all;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        Debug::LogWarning("AddComponent on destroyed object '" + name + "' ignored");
        components_.push_back(std::move(component));
        Component* c = components_.back().get();
        c->gameObject_ = this;
        c->MarkDestroyed();
        ComponentsChanged();
        return;
    }
    Component* c = component.get();
    c->gameObject_ = this;
    c->hierarchyActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    ComponentsChanged();
    if (activationDeferred()) {
        Engine::Get().AddPendingActivation(this);
        return;
    }
    if (activeInHierarchy_) ActivateComponents();
}

void GameObject::ComponentsChanged() {
    index_.Clear();
    ComponentIndex::Touch();
}

void GameObject::SetActive(bool value) {
    if (IsDestroyed() || activeSelf_ == value) return;
    activeSelf_ = value;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    if (IsDestroyed()) return;
    const GameObject* parent = Parent();
    const bool now = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Every component sees the new state before any callback runs.
    for (const auto& c : components_) c->hierarchyActive_ = now;
    ComponentIndex::Touch();
    // Hiding is sent at once even while a build defers activation: an object still being built has nothing
    // enabled yet, and a live one hidden by the build must lose its OnEnable state and its routines now.
    if (!now)
        NotifyDeactivated();
    else if (!activationDeferred())
        NotifyActivated();
    else
        Engine::Get().AddPendingActivation(this);
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_->children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (GameObject* go = child.get()) go->UpdateActiveInHierarchy();
}

void GameObject::ActivateComponents() {
    if (activeInHierarchy_) NotifyActivated();
}

namespace {
// Snapshot of the components as weak handles: callbacks may add or destroy components.
std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Component>> refs;
    refs.reserve(components.size());
    for (const auto& c : components) refs.emplace_back(c.get());
    return refs;
}
}  // namespace

void GameObject::NotifyActivated() {
    Engine& engine = Engine::Get();
    for (auto& ref : Snapshot(components_)) {
        Component* c = ref.get();
        if (!c || !activeInHierarchy_) continue;
        Behaviour* b = c->AsBehaviour();
        if (!b) {
            if (!c->awakened_) {
                c->awakened_ = true;
                engine.Guard(c, "Awake", [c] { c->OnComponentAwake(); });
            }
            if (!c->enableNotified_) {
                c->enableNotified_ = true;
                engine.Guard(c, "OnEnable", [c] { c->OnComponentEnable(); });
            }
            continue;
        }
        if (!b->awakened_) {
            b->awakened_ = true;
            engine.Guard(b, "Awake", [b] {
                b->OnComponentAwake();
                b->Awake();
            });
        }
        if (b->enabled_ && !b->enableNotified_ && !b->IsDestroyed() && activeInHierarchy_) {
            b->enableNotified_ = true;
            engine.Guard(b, "OnEnable", [b] {
                b->OnComponentEnable();
                b->OnEnable();
            });
        }
    }
}

void GameObject::NotifyDeactivated() {
    Engine& engine = Engine::Get();
    for (auto& ref : Snapshot(components_)) {
        Component* c = ref.get();
        if (!c || activeInHierarchy_) continue;
        if (MonoBehaviour* mb = c->AsMonoBehaviour()) engine.StopRoutines(mb);
        if (!c->enableNotified_) continue;
        c->enableNotified_ = false;
        if (Behaviour* b = c->AsBehaviour())
            engine.Guard(b, "OnDisable", [b] {
                b->OnDisable();
                b->OnComponentDisable();
            });
        else
            engine.Guard(c, "OnDisable", [c] { c->OnComponentDisable(); });
    }
}

void GameObject::RefreshBehaviour(Behaviour* b) {
    Engine& engine = Engine::Get();
    if (b->enabled_ && !b->enableNotified_) {
        if (!b->awakened_) {
            b->awakened_ = true;
            engine.Guard(b, "Awake", [b] {
                b->OnComponentAwake();
                b->Awake();
            });
        }
        if (!b->enabled_ || b->IsDestroyed() || !activeInHierarchy_) return;
        b->enableNotified_ = true;
        engine.Guard(b, "OnEnable", [b] {
            b->OnComponentEnable();
            b->OnEnable();
        });
    } else if (!b->enabled_ && b->enableNotified_) {
        b->enableNotified_ = false;
        engine.Guard(b, "OnDisable", [b] {
            b->OnDisable();
            b->OnComponentDisable();
        });
    }
}

void GameObject::DestroyComponentNow(Component* c) {
    if (!c || c->IsDestroyed() || c->destroying_ || c->gameObject_ != this) return;
    if (c == transform_) {
        Debug::LogWarning("Can't destroy the Transform of '" + name + "'");
        return;
    }
    c->destroying_ = true;
    Engine& engine = Engine::Get();
    Behaviour* b = c->AsBehaviour();
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        if (b)
            engine.Guard(b, "OnDisable", [b] {
                b->OnDisable();
                b->OnComponentDisable();
            });
        else
            engine.Guard(c, "OnDisable", [c] { c->OnComponentDisable(); });
    }
    if (c->awakened_) {
        if (b) engine.Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
        engine.Guard(c, "OnDestroy", [c] { c->OnComponentDestroy(); });
    }
    c->MarkDestroyed();
    ComponentsChanged();
}

void GameObject::DestroyNow() {
    if (IsDestroyed() || destroying_) return;
    destroying_ = true;
    // Hide first so that the whole subtree gets OnDisable before anything is torn down.
    if (activeInHierarchy_) {
        activeSelf_ = false;
        UpdateActiveInHierarchy();
    }
    if (IsDestroyed()) return;  // a callback above may have destroyed it already
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_->children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (GameObject* go = child.get()) go->DestroyNow();
    for (auto& ref : Snapshot(components_))
        if (Component* c = ref.get(); c && c != transform_) DestroyComponentNow(c);
    if (IsDestroyed()) return;
    if (Transform* parent = transform_->parent()) parent->RemoveChild(transform_);
    transform_->parent_ = nullptr;
    ++Transform::parentChanges_;
    ++Transform::changes_;
    if (transform_->mirrored_) ++Transform::mirroredChanges_;
    transform_->MarkDestroyed();
    MarkDestroyed();
    ComponentsChanged();
    if (scene_) scene_->Bury(this);
}

void GameObject::SendMessage(const std::string& method, const Arg& arg, bool requireReceiver) {
    // An inactive object gets no callbacks, messages included.
    if (IsDestroyed() || !activeInHierarchy_) return;
    bool received = false;
    for (auto& ref : Snapshot(components_)) {
        Component* c = ref.get();
        MonoBehaviour* mb = c ? c->AsMonoBehaviour() : nullptr;
        if (!mb || !mb->HasMethod(method)) continue;
        received = true;
        Engine::Get().Guard(mb, method.c_str(), [&] { mb->CallByName(method, arg); });
    }
    if (!received && requireReceiver)
        Debug::LogWarning("SendMessage " + method + " has no receiver on '" + name + "'");
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = SceneManager::FindByNameOrPath(nameOrPath, false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& value) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* go : scene->AllObjects())
            if (go->activeInHierarchy() && go->tag == value) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& value) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* go : scene->AllObjects())
            if (go->activeInHierarchy() && go->tag == value) found.push_back(go);
    return found;
}

}  // namespace engine
