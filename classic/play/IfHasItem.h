#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// Kept for the scenes: the classic generation has no items, so it does nothing.
class IfHasItem : public engine::MonoBehaviour {
    ENGINE_METHODS(IfHasItem)
public:
    bool hasNot = false;  ///< kept for the scenes
    std::string item;     ///< kept for the scenes
};

}  // namespace classic
