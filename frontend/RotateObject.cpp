/*
 * Each frame the axis letter picks a turn vector, which is applied in the object's own space; an
 * unknown letter returns before the transform is touched.
 */
#include "frontend/RotateObject.h"

#include "engine/Transform.h"

namespace frontend {

void RotateObject::Methods(engine::MethodTable<RotateObject>&) {}

void RotateObject::Update() {
    engine::Vector3 turn;
    if (AxisToBeRotate == "x" || AxisToBeRotate == "X")
        turn = {Speed, 0.0f, 0.0f};
    else if (AxisToBeRotate == "y" || AxisToBeRotate == "Y")
        turn = {0.0f, Speed, 0.0f};
    else if (AxisToBeRotate == "z" || AxisToBeRotate == "Z")
        turn = {0.0f, 0.0f, Speed};
    else
        return;
    transform()->Rotate(turn, engine::Space::Self);
}

}  // namespace frontend
