#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

namespace parkingjam {

/// An obstacle's particle reaction to a hit, turned to face the hit when asked.
class ObstacleCollisionParticle : public engine::MonoBehaviour {
public:
    engine::ParticleSystem* particle = nullptr;
    bool changeRotation = false;
    engine::Vector3 initialRotation;
};

}  // namespace parkingjam
