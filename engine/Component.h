#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class MonoBehaviour;
class Transform;

/// Anything attached to a game object.
class Component : public Object {
public:
    /// The object this component is attached to (valid for the component's whole life).
    GameObject* gameObject() const { return gameObject_; }
    /// The transform of that object.
    Transform* transform() const;
    const std::string& GetName() const override;
    /// The tag of the object.
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// Engine use: this component as a Behaviour or a MonoBehaviour, or null (no cast through the hierarchy).
    Behaviour* AsBehaviour() const { return asBehaviour_; }
    MonoBehaviour* AsMonoBehaviour() const { return asMonoBehaviour_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    /// Engine hooks for built-in components: the first activation, each enable and disable, and the end.
    virtual void OnComponentAwake() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;
    friend class Behaviour;
    friend class MonoBehaviour;
    GameObject* gameObject_ = nullptr;
    Behaviour* asBehaviour_ = nullptr;
    MonoBehaviour* asMonoBehaviour_ = nullptr;
    bool hierarchyActive_ = false;  // the object's activeInHierarchy, kept here so behaviours need not ask it
    bool awakened_ = false;         // first activation done
    bool enableNotified_ = false;   // enable sent and no disable since
    bool destroying_ = false;  // its end callbacks are running: a nested destroy must not send them again
};

}  // namespace engine
