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
    Scene* owner = parent && IsAlive(parent) ? parent->scene() : this;
    auto object = std::unique_ptr<GameObject>(new GameObject(objectName, owner));
    GameObject& go = *object;
    owner->objects_.push_back(std::move(object));
    if (parent && IsAlive(parent)) go.transform()->SetParent(parent->transform(), false);
    go.UpdateActiveInHierarchy();
    if (go.activationDeferred()) Engine::Get().AddPendingActivation(&go);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->IsDestroyed() && !object->transform()->parent()) roots.push_back(object.get());
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_)
        if (!object->IsDestroyed()) all.push_back(object.get());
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
        auto it =
            std::find_if(objects_.begin(), objects_.end(), [go](const auto& p) { return p.get() == go; });
        if (it == objects_.end()) continue;
        target->objects_.push_back(std::move(*it));
        objects_.erase(it);
        go->scene_ = target;
    }
}

void Scene::Bury(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [object](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return;
    graveyard_.push_back(std::move(*it));
    objects_.erase(it);
}

void Scene::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    for (GameObject* root : GetRootGameObjects()) root->DestroyNow();
    // Objects made by OnDestroy callbacks during the unload go too.
    while (!objects_.empty()) {
        auto roots = GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) root->DestroyNow();
    }
    objects_.clear();
    graveyard_.clear();
}

}  // namespace engine
