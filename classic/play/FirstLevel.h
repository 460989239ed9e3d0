#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

/// Tints the first level button: its first image turns opaque white.
class FirstLevel : public engine::MonoBehaviour {
    ENGINE_METHODS(FirstLevel)
public:
    engine::Ref<engine::GameObject> color;  ///< holds the image

protected:
    void Start() override;
};

}  // namespace classic
