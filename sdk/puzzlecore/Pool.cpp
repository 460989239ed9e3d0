/*
 * Hands out copies of a template and takes them back by hiding them. One list holds the copies
 * made, the other those waiting for use, so a copy that is out stands in the first list only. Both
 * hold references that turn empty when a scene destroys a copy, which is why they are tested
 * before use.
 */
#include "sdk/puzzlecore/Pool.h"

#include <algorithm>

#include "engine/Transform.h"

namespace sdk {

Pool::Pool(std::string poolName, engine::Prefab prefab, int initialSize)
    : name_(std::move(poolName)), prefab_(std::move(prefab)) {
    if (!prefab_.valid()) return;
    for (int i = 0; i < initialSize; ++i) {
        if (engine::GameObject* entity = Make()) {
            entity->SetActive(false);
            free_.emplace_back(entity);
        }
    }
}

// The new copy is listed as made but not as free: the constructor hides and frees it, GetEntity
// hands it straight out.
engine::GameObject* Pool::Make() {
    engine::GameObject* entity = prefab_.Instantiate();
    if (!entity) return nullptr;
    entities_.emplace_back(entity);
    return entity;
}

engine::GameObject* Pool::GetEntity() {
    if (!prefab_.valid()) return nullptr;
    while (!free_.empty()) {
        // Taken from the back, so the copy returned last is reused first.
        engine::GameObject* entity = free_.back().get();
        free_.pop_back();
        if (!entity) continue;  // destroyed by the scene meanwhile
        entity->SetActive(true);
        return entity;
    }
    return Make();
}

void Pool::ReturnEntity(engine::GameObject* entity) {
    if (!engine::IsAlive(entity)) return;
    const bool ours =
        std::any_of(entities_.begin(), entities_.end(), [&](const auto& e) { return e == entity; });
    if (!ours) return;
    entity->SetActive(false);
    // A copy returned twice must not be listed twice, or two GetEntity calls would hand out the
    // same object.
    if (std::none_of(free_.begin(), free_.end(), [&](const auto& e) { return e == entity; }))
        free_.emplace_back(entity);
}

void Pool::ReturnAll() {
    // A copy that its user hid without returning it is still out: everything not free comes back.
    for (const auto& entity : entities_)
        if (entity) ReturnEntity(entity.get());
}

void Pool::DestroyAll() {
    for (const auto& entity : entities_)
        if (entity) engine::Object::Destroy(entity.get());
    entities_.clear();
    free_.clear();
}

int Pool::Count() const {
    return static_cast<int>(
        std::count_if(entities_.begin(), entities_.end(), [](const auto& e) { return bool(e); }));
}

int Pool::ActiveCount() const {
    return static_cast<int>(std::count_if(entities_.begin(), entities_.end(),
                                          [](const auto& e) { return e && e->activeSelf(); }));
}

}  // namespace sdk
