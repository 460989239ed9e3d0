#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// Leaves its object on only the first time it starts for a store ("1Time_Class_" + `UniqueId`).
class ShowOneTime : public engine::MonoBehaviour {
    ENGINE_METHODS(ShowOneTime)
public:
    std::string UniqueId;  ///< names the stored flag

protected:
    void Start() override;
};

}  // namespace classic
