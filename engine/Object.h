#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared life token of an object: weak handles read the object through it, and it is cleared on destroy.
struct ObjectLife {
    Object* object = nullptr;
};

/// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A number unique to this object for the whole run.
    int GetInstanceID() const { return instanceId_; }
    /// True once Destroy has taken effect (or the object's scene was unloaded).
    bool IsDestroyed() const { return destroyed_; }
    /// The token weak handles hold.
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    /// The object's name (a component answers its game object's name).
    virtual const std::string& GetName() const = 0;

    /// Destroys a game object or a component at the end of this frame, or after `delay` scaled seconds.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once (tests and the engine itself).
    static void DestroyImmediate(Object* object);
    /// Keeps a game object (its root, with everything below it) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

    friend class GameObject;
    friend class Scene;

protected:
    /// Clears the life token: from here on every weak handle reads null.
    void MarkDestroyed() {
        life_->object = nullptr;
        destroyed_ = true;
    }

private:
    std::shared_ptr<ObjectLife> life_;
    int instanceId_;
    bool destroyed_ = false;  // mirrors the cleared token, read without reaching the token
};

/// True when the pointer is set and its object is not destroyed.
inline bool IsAlive(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace engine
