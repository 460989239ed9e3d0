#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// Which way the device is held.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The device's screen: size in pixels, orientation, safe area and density. Headless, so every value is set
/// by the program or a test; the default is a 1920 × 1080 phone held landscape-left.
class Screen {
public:
    static int width();
    static int height();
    /// Sets the size in pixels (each at least 1); the safe area goes back to the whole screen.
    static void SetResolution(int width, int height);

    static ScreenOrientation orientation();
    /// Turns the device: a portrait orientation makes the screen taller than wide, a landscape one wider than
    /// tall, swapping width and height when needed (the safe area then goes back to the whole screen).
    /// AutoRotation keeps the current size.
    static void SetOrientation(ScreenOrientation value);

    /// The part of the screen not covered by notches and rounded corners; the whole screen unless set.
    static Rect safeArea();
    /// Sets the safe area as a device would report it (tests).
    static void SetSafeArea(const Rect& area);

    /// Dots per inch.
    static float dpi;

    /// Back to 1920 × 1080, landscape-left, whole-screen safe area, 160 dpi.
    static void Reset();
};

}  // namespace engine
