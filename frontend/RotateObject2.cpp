/*
 * Scales the turn by each frame's duration, so its speed does not depend on frame rate.
 */
#include "frontend/RotateObject2.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace frontend {

void RotateObject2::Methods(engine::MethodTable<RotateObject2>&) {}

void RotateObject2::Update() {
    transform()->Rotate(rotationVector * engine::Time::deltaTime, engine::Space::Self);
}

}  // namespace frontend
