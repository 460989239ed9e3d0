#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class GameObject;

/// How a canvas is placed: over the screen, in front of a camera, or as an object in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The root of a piece of UI. A root screen-space canvas covers the whole screen; its elements are shown
/// while it is enabled and take the pointer in the order of their canvases' sorting order. World-space
/// canvases are reached by physics rays and submit events, not by the screen pointer.
class Canvas : public Behaviour {
public:
    RenderMode renderMode =
        RenderMode::ScreenSpaceOverlay;  ///< over the screen, before a camera or in the world
    /// Higher orders are drawn later, on top; a nested canvas uses its own only with overrideSorting.
    int sortingOrder = 0;
    bool overrideSorting = false;  ///< a nested canvas sorts by its own order
    /// The camera of a ScreenSpaceCamera or WorldSpace canvas.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;  ///< distance from the camera of a ScreenSpaceCamera canvas

    /// Pixels per canvas unit: the canvas scaler's factor when one is on the object, otherwise the set one.
    float scaleFactor() const;
    /// Sets the factor used without a canvas scaler (at least a small positive value).
    void SetScaleFactor(float value);

    /// True when no canvas is above this one.
    bool isRootCanvas() const;
    /// The topmost canvas of the chain this one belongs to (itself for a root).
    Canvas* rootCanvas() const;
    /// The sorting order the elements under this canvas are drawn with.
    int renderOrder() const;

    /// The nearest canvas on the object or above it, or null.
    static Canvas* Of(const GameObject* object);
    /// True when the object is under a canvas and every canvas above it is enabled: its UI can be shown.
    static bool IsUnderEnabledCanvas(const GameObject* object);

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
