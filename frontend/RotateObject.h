#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace frontend {

/// Turns its object about one of its own axes by a fixed angle every frame (not scaled by frame time).
class RotateObject : public engine::MonoBehaviour {
    ENGINE_METHODS(RotateObject)
public:
    float Speed = 0.0f;          ///< degrees per frame
    std::string AxisToBeRotate;  ///< "x", "y" or "z" in either case; anything else turns nothing

protected:
    void Update() override;
};

}  // namespace frontend
