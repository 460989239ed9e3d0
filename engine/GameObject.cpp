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

namespace {
// Handles on the children as they stand, for a walk whose callbacks may destroy them. Building them touches
// each child's transform, object and shared count in turn; a parent of thousands would wait on memory at
// every one, so the children some places on are asked for early, a step at a time.
std::vector<Ref<GameObject>> ChildHandles(const Transform& parent) {
    const std::vector<Transform*>& list = parent.children();
    const std::size_t count = list.size();
    std::vector<Ref<GameObject>> handles;
    handles.reserve(count);
    constexpr std::size_t kTransformAhead = 12, kObjectAhead = 8, kCountAhead = 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kTransformAhead < count) __builtin_prefetch(list[i + kTransformAhead]);
        if (i + kObjectAhead < count) __builtin_prefetch(list[i + kObjectAhead]->gameObject());
        if (i + kCountAhead < count) __builtin_prefetch(list[i + kCountAhead]->gameObject()->Life().get());
        handles.emplace_back(list[i]->gameObject());
    }
    return handles;
}
}  // namespace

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
    for (auto& child : ChildHandles(*transform_))
        if (GameObject* go = child.get()) go->UpdateActiveInHierarchy();
}

void GameObject::ActivateComponents() {
    if (activeInHierarchy_) NotifyActivated();
}

namespace {
// The components as they stand, for a pass whose callbacks may add or destroy components, or the object.
// A component leaves the list only when its object's memory goes, so its pointer holds while one handle on
// the object reads alive: that one handle spares a handle per component, and the shared count each of them
// would touch, in the passes that a long teardown runs object by object.
class Snapshot {
public:
    explicit Snapshot(GameObject* owner, const std::vector<std::unique_ptr<Component>>& components)
        : owner_(owner) {
        components_.reserve(components.size());
        for (const auto& c : components) components_.push_back(c.get());
    }

    /// The number of components taken.
    std::size_t size() const { return components_.size(); }
    /// Component `i` while it and its object live; null once either was destroyed.
    Component* get(std::size_t i) const {
        if (!owner_.get()) return nullptr;
        Component* c = components_[i];
        return c->IsDestroyed() ? nullptr : c;
    }

private:
    Ref<GameObject> owner_;
    std::vector<Component*> components_;
};
}  // namespace

void GameObject::NotifyActivated() {
    Engine& engine = Engine::Get();
    const Snapshot snapshot(this, components_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot.get(i);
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
    const Snapshot snapshot(this, components_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot.get(i);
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
    for (auto& child : ChildHandles(*transform_))
        if (GameObject* go = child.get()) go->DestroyNow();
    // The children that went leave the list together: one at a time, each would shift all that follow it.
    std::erase_if(transform_->children_, [](const Transform* child) { return child->IsDestroyed(); });
    const Snapshot snapshot(this, components_);
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        if (Component* c = snapshot.get(i); c && c != transform_) DestroyComponentNow(c);
    if (IsDestroyed()) return;
    // A parent that is being torn down drops its gone children itself, above.
    if (Transform* parent = transform_->parent(); parent && !parent->gameObject()->destroying_)
        parent->RemoveChild(transform_);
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
    const Snapshot snapshot(this, components_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot.get(i);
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
