#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Animator;
}

namespace parkingjam {

/// An obstacle's animated reaction to a hit, by the side it was hit from.
class ObstacleCollisionAnimation : public engine::MonoBehaviour {
public:
    engine::Animator* animator = nullptr;
};

}  // namespace parkingjam
