#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class TextMesh;
}

namespace Kavrel {

/// One segment of the prize wheel: its index is its place among its siblings, and a 2D trigger contact of
/// its wedge reports it to the wheel as the selection.
class WheelPart : public engine::MonoBehaviour {
    ENGINE_METHODS(WheelPart)
public:
    engine::TextMesh* valueText = nullptr;  ///< shows the segment's prize value
    int myIndex = 0;                        ///< the sibling index, taken before the first frame

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Kavrel
