#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// When it becomes active: shows its children while the level played is `level` (with `isNot`, while not).
class IfLevelIs : public engine::MonoBehaviour {
    ENGINE_METHODS(IfLevelIs)
public:
    bool isNot = false;  ///< show for every other level instead
    std::string level;   ///< the level id

protected:
    void OnEnable() override;
};

}  // namespace classic
