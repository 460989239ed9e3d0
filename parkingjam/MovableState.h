#pragma once

#include "engine/math/Vector3.h"

namespace parkingjam {

/// How far a car's exit has got.
enum class FinishStage { WAITING = 0, MOVING_IN_PARKING = 1, ROTATING = 2, FINISHING = 3 };

/// Where an exit stage began and where the road ends.
struct FinishSnap {
    FinishStage stage = FinishStage::WAITING;
    engine::Vector3 position;
    engine::Vector3 euler;
    engine::Vector3 finishPosition;
    void Save(const engine::Vector3& p, const engine::Vector3& e) {
        position = p;
        euler = e;
    }
};

/// A snapshot of one car.
struct MovableState {
    engine::Vector3 position;
    engine::Vector3 euler;
    float speed = 0.0f;
    engine::Vector3 offset;
    engine::Vector3 movementDirection;
    bool isMoving = false;
    bool isFinishing = false;
    bool isMovingBackwards = false;
    FinishSnap finishSnap;
};

}  // namespace parkingjam
