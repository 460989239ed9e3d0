#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// When it becomes active: shows its children while the level is unlocked (with `hasNot`, while locked).
class IfHasLevel : public engine::MonoBehaviour {
    ENGINE_METHODS(IfHasLevel)
public:
    bool hasNot = false;  ///< show while locked instead
    std::string level;    ///< the level id

protected:
    void OnEnable() override;
};

}  // namespace classic
