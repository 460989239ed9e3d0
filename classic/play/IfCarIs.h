#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace classic {

class Marketing;

/// Shows its children while the garage shows that vehicle (checked every frame).
class IfCarIs : public engine::MonoBehaviour {
    ENGINE_METHODS(IfCarIs)
public:
    engine::Ref<Marketing> marketing;  ///< the garage
    std::string car;                   ///< the vehicle id

protected:
    void Update() override;
};

}  // namespace classic
