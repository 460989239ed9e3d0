#include "parkingjam/GridPlacement.h"

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace parkingjam {

engine::Vector3 GridPlacement::Offset(const Vector2Int& size, int angle) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, static_cast<float>(angle), 0.0f);
    return turn * engine::Vector3(static_cast<float>(size.x), 0.0f, -static_cast<float>(size.y)) * 0.5f;
}

engine::Vector3 GridPlacement::Position(const Vector2Int& size, const Vector2Int& cell, int angle,
                                        int levelDepth) {
    const engine::Vector3 offset = Offset(size, angle);
    engine::Vector3 position(static_cast<float>(cell.x) + offset.x, offset.y,
                             static_cast<float>(levelDepth - cell.y) + offset.z);
    // The turned footprint hangs off its anchor corner; these bring it back over the anchor's cells.
    if (angle == 90 || angle == -270)
        position = position + engine::Vector3(1.0f, 0.0f, 0.0f);
    else if (angle == 180 || angle == -180)
        position = position + engine::Vector3(1.0f, 0.0f, -1.0f);
    else if (angle == 270 || angle == -90)
        position = position + engine::Vector3(0.0f, 0.0f, -1.0f);
    return position;
}

engine::Vector3 GridPlacement::Place(engine::Transform* transform, const Vector2Int& size,
                                     const Vector2Int& cell, int angle, int levelDepth) {
    transform->SetEulerAngles({0.0f, static_cast<float>(angle), 0.0f});
    transform->SetPosition(Position(size, cell, angle, levelDepth));
    return Offset(size, angle);
}

}  // namespace parkingjam
