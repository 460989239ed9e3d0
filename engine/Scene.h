#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: it owns its objects, in the order they were created.
class Scene {
public:
    Scene(std::string sceneName, int sceneBuildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The scene's index in the build order, or -1 for a scene made at run time (tests, the persistent one).
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    /// Creates an object, below `parent` when one is given (the parent's scene then owns it).
    GameObject& CreateObject(const std::string& objectName, GameObject* parent = nullptr);
    /// The live objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;
    /// Hands an object and everything below it to another scene.
    void MoveObjectTo(GameObject* object, Scene* target);
    /// Destroys every object (OnDisable and OnDestroy run) and frees them.
    void Unload();
    /// Engine use: keeps a destroyed object's memory until the scene goes, so stale pointers stay harmless.
    void Bury(GameObject* object);

private:
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    /// Takes one of this scene's objects out of the list, leaving a hole in its place; null when it is not
    /// here.
    std::unique_ptr<GameObject> TakeSlot(const GameObject* object);
    /// Closes the holes once they are as many as the objects, keeping the order and the objects' slots.
    void CloseHoles();

    // Creation order. An object that leaves (buried or moved to another scene) leaves a null behind, so that
    // tearing down many objects costs each one a step rather than a shift of the whole list.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t holes_ = 0;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
};

}  // namespace engine
