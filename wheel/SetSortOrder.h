#pragma once

#include "engine/MonoBehaviour.h"

namespace Kavrel {

/// Puts its object's renderer at a sorting order of its own, so the wheel's sprites draw over the panel.
class SetSortOrder : public engine::MonoBehaviour {
    ENGINE_METHODS(SetSortOrder)
public:
    int layerID = 8;  ///< the sorting order given to the renderer

protected:
    void Start() override;
};

}  // namespace Kavrel
