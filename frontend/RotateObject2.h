#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace frontend {

/// Turns its object steadily about its own axes.
class RotateObject2 : public engine::MonoBehaviour {
    ENGINE_METHODS(RotateObject2)
public:
    engine::Vector3 rotationVector;  ///< degrees per second about x, y and z

protected:
    void Update() override;
};

}  // namespace frontend
