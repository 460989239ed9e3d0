#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as the frame sees it.
struct Touch {
    int fingerId = -1;      ///< -1 for the empty touch a bad index reads
    Vector2 position;       ///< screen position in pixels
    Vector2 deltaPosition;  ///< movement since the last frame
    TouchPhase phase = TouchPhase::Ended;
};

/// A pointer happening queued for the UI layer, which takes them in the input phase.
struct PointerEvent {
    enum class Kind { Down, Drag, Up };
    Kind kind = Kind::Down;
    Vector2 position;
};

/// Keys, axes, the pointer (mouse and one touch) and tilt. Headless: everything arrives by injection.
///
/// Down and up flags hold for exactly one frame: they are set by the injection before a frame and cleared
/// when that frame ends.
class Input {
public:
    /// True while the key is held ("space", "escape", "a", "left", "left shift", "f1", ...).
    static bool GetKey(const std::string& name);
    /// True in the frame the key went down.
    static bool GetKeyDown(const std::string& name);
    /// True in the frame the key went up.
    static bool GetKeyUp(const std::string& name);
    /// True when the name is one GetKey understands.
    static bool IsKeyName(const std::string& name);

    /// "Horizontal" and "Vertical" (arrows and WASD, eased towards their target), "Mouse X" and "Mouse Y"
    /// (pointer movement this frame × 0.1); an axis set by SetAxis reads its set value. Unknown names read 0.
    static float GetAxis(const std::string& name);
    /// The axis without easing: -1, 0 or 1 from keys, or the set value.
    static float GetAxisRaw(const std::string& name);
    /// True when the name is one GetAxis understands.
    static bool IsAxisName(const std::string& name);

    /// The pointer's last screen position (z is 0).
    static Vector3 mousePosition();
    /// True while pointer button 0 is held; other buttons are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Touches this frame: the pointer counts as finger 0 from its press to the frame of its release.
    static int touchCount();
    /// The touch at `index`, or an empty touch (fingerId -1) for an index out of range.
    static Touch GetTouch(int index);
    /// The device's tilt in units of gravity (lying flat: (0, 0, -1)).
    static Vector3 acceleration();

    // Injection, by the play script and tests.
    static void PressKey(const std::string& name);
    static void ReleaseKey(const std::string& name);
    /// Holds an axis at a value (clamped to -1..1 for Horizontal and Vertical) until ClearAxis.
    static void SetAxis(const std::string& name, float value);
    /// Gives an axis back to the keys and the pointer.
    static void ClearAxis(const std::string& name);
    static void PointerDown(float x, float y);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y);
    static void SetAcceleration(const Vector3& value);

    /// Pointer events since the last call, oldest first; the UI layer consumes them in the input phase.
    static std::vector<PointerEvent> TakePointerEvents();
    /// Pointer events not yet taken.
    static const std::vector<PointerEvent>& PendingPointerEvents();

    /// Back to the start state: no key held, axes free, pointer up at (0, 0), device flat, no events.
    static void Reset();
};

}  // namespace engine
