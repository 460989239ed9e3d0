#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"

namespace frontend {

/// Shortens the draw distance of the props layers on devices with less memory, on the camera of its object.
class LayerCull : public engine::MonoBehaviour {
    ENGINE_METHODS(LayerCull)
public:
    /// The cull distances for a device of `memoryMegabytes`: 32 entries, 0 (the far plane) but for layers 13
    /// to 17.
    static std::vector<float> DistancesFor(int memoryMegabytes);

protected:
    void Start() override;
};

}  // namespace frontend
