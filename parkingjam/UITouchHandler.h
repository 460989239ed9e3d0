#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace parkingjam {

class MovableController;

/// The full-screen pointer handler of the puzzle: a press and drag on a car slides it, a tap starts the level
/// or the next one, and a release on a prop sets it off.
class UITouchHandler : public engine::MonoBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
    ENGINE_METHODS(UITouchHandler)
public:
    static bool Enabled;    ///< touch input is accepted
    static bool CanReplay;  ///< a car has been moved since the level began

    /// The car pressed and where.
    struct DragData {
        engine::Ref<MovableController> Movable;
        engine::Vector2 PressPosition;
    };
    bool isMouseDown = false;
    DragData dragData;

    /// Pixels a drag must exceed before it moves a car.
    static constexpr float kSwipeThreshold = 50.0f;

    /// The scene layer's tap-to-play: the level starts.
    void TapToPlay();
    /// The next-level button: the next level in place, held at time scale 0 under the tap-to-play overlay.
    void NextLevel();

    void Press(const engine::Vector2& point);
    void Drag(const engine::Vector2& point);
    void Release(const engine::Vector2& point);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace parkingjam
