#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Kavrel {

/// One peg on the prize wheel's rim: it ticks each time it strikes the pointer.
class DotForSound : public engine::MonoBehaviour {
    ENGINE_METHODS(DotForSound)
public:
    engine::SpriteRenderer* pointSprite = nullptr;  ///< the peg's sprite; its own object's when left empty

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Kavrel
