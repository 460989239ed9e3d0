#pragma once

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

/// A template of objects, built afresh by its builder for every instance (what an editor's prefab holds).
class Prefab {
public:
    /// Fills the new root object with its components and children.
    using Build = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string templateName, Build build)
        : name_(std::move(templateName)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }

    /// Makes an instance named "<name>(Clone)" below `parent` (or at the root of the active scene).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;

private:
    GameObject* Make(Transform* parent, const Vector3* position, const Quaternion* rotation) const;

    std::string name_;
    Build build_;
};

}  // namespace engine
