#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace frontend {

/// Scrolls the texture of its renderer's first material (a moving belt, flowing water).
class Animationtexture : public engine::MonoBehaviour {
    ENGINE_METHODS(Animationtexture)
public:
    engine::Vector2 Animationspeed{-0.5f, 0.0f};  ///< texture units per second
    engine::Vector2 uvOffset{0.0f, 0.0f};         ///< the offset reached so far

    /// The shader property whose offset moves.
    static constexpr const char* kTextureProperty = "_BaseMap";

protected:
    void LateUpdate() override;
};

}  // namespace frontend
