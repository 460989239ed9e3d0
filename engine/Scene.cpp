/*
 * Owns game objects through a list of unique pointers in which each object remembers its own slot,
 * so removing one needs no search. TakeSlot empties a slot, Bury or MoveObjectTo passes the object
 * on, and CloseHoles later packs the list and renumbers the slots. Buried objects stay allocated
 * in the graveyard until Unload, which destroys the live ones first.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string sceneName, int sceneBuildIndex)
    : name_(std::move(sceneName)), buildIndex_(sceneBuildIndex) {}

Scene::~Scene() {
    if (loaded_) Unload();
}

GameObject& Scene::CreateObject(const std::string& objectName, GameObject* parent) {
    // A destroyed parent is ignored: the object then becomes a root of this scene.
    Scene* owner = parent && IsAlive(parent) ? parent->scene() : this;
    auto object = std::unique_ptr<GameObject>(new GameObject(objectName, owner));
    GameObject& go = *object;
    go.sceneSlot_ = owner->objects_.size();
    owner->objects_.push_back(std::move(object));
    if (parent && IsAlive(parent)) go.transform()->SetParent(parent->transform(), false);
    go.UpdateActiveInHierarchy();
    if (go.activationDeferred()) Engine::Get().AddPendingActivation(&go);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object && !object->IsDestroyed() && !object->transform()->parent()) roots.push_back(object.get());
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    // Holes are null entries, so the difference is the most objects that can be live.
    all.reserve(objects_.size() - holes_);
    for (const auto& object : objects_)
        if (object && !object->IsDestroyed()) all.push_back(object.get());
    return all;
}

void Scene::MoveObjectTo(GameObject* object, Scene* target) {
    if (!object || !target || target == this) return;
    std::vector<GameObject*> subtree;
    object->VisitSubtree(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (GameObject* go : subtree) {
        std::unique_ptr<GameObject> taken = TakeSlot(go);
        // A descendant that another scene owns yields null here and stays where it is.
        if (!taken) continue;
        go->sceneSlot_ = target->objects_.size();
        target->objects_.push_back(std::move(taken));
        go->scene_ = target;
    }
    CloseHoles();
}

void Scene::Bury(GameObject* object) {
    std::unique_ptr<GameObject> taken = TakeSlot(object);
    if (!taken) return;
    graveyard_.push_back(std::move(taken));
    CloseHoles();
}

std::unique_ptr<GameObject> Scene::TakeSlot(const GameObject* object) {
    if (!object || object->scene_ != this) return nullptr;
    const std::size_t slot = object->sceneSlot_;
    // The recorded slot counts only if it still holds this very object; the moved-out pointer left
    // behind is the hole, and the caller runs CloseHoles afterwards.
    if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
    ++holes_;
    return std::move(objects_[slot]);
}

void Scene::CloseHoles() {
    // Waiting until half the list is holes makes each close cost no more than the removals that led to it.
    if (holes_ == 0 || holes_ * 2 < objects_.size()) return;
    // With [A, null, B, null], two holes in four slots reach the limit: A keeps slot 0, B moves to
    // slot 1 and the list shrinks to two.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        objects_[i]->sceneSlot_ = kept;
        if (i != kept) objects_[kept] = std::move(objects_[i]);
        ++kept;
    }
    objects_.resize(kept);
    holes_ = 0;
}

void Scene::Unload() {
    if (!loaded_) return;
    // Cleared before any callback runs, so a nested Unload returns at once.
    loaded_ = false;
    for (GameObject* root : GetRootGameObjects()) root->DestroyNow();
    // Objects made by OnDestroy callbacks during the unload go too.
    while (!objects_.empty()) {
        auto roots = GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) root->DestroyNow();
    }
    objects_.clear();
    holes_ = 0;
    graveyard_.clear();
}

}  // namespace engine
