#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"

namespace sdk {

class Pool;

/// A pool declared in a scene: it is made under its name when the scene loads and dropped with the scene.
class ScenePool : public engine::MonoBehaviour {
public:
    std::string poolName;   ///< the name users find the pool by
    engine::Prefab prefab;  ///< what the pool copies
    int size = 5;           ///< copies made at once

    Pool* pool() const { return pool_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Pool* pool_ = nullptr;
};

}  // namespace sdk
