#pragma once

#include "parkingjam/EnvironmentProp.h"

namespace engine {
class Animator;
}

namespace parkingjam {

/// A loose building sign: the first tap makes it fall, and that is all.
class BuildingSign : public EnvironmentProp {
public:
    engine::Animator* animator = nullptr;
    bool hasFallen = false;

    void Tap() override;
};

}  // namespace parkingjam
