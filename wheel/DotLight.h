#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Kavrel {

/// One lamp on the prize wheel's rim; the wheel's lamp routines swap its sprite.
class DotLight : public engine::MonoBehaviour {
    ENGINE_METHODS(DotLight)
public:
    engine::SpriteRenderer* spRend = nullptr;  ///< the lamp's sprite
};

}  // namespace Kavrel
