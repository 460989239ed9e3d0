#pragma once

#include "engine/MonoBehaviour.h"

namespace parkingjam {

/// A small prop of the environment that reacts when tapped.
class EnvironmentProp : public engine::MonoBehaviour {
public:
    virtual void Tap() = 0;
};

}  // namespace parkingjam
