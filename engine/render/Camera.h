#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

/// What a camera clears its view to before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view into the scene from its object's position and rotation (the object's scale plays no part).
/// Headless nothing is drawn; the camera answers where points land on the screen, which rays leave it
/// and which boxes it would draw.
///
/// Screen points are in pixels of Screen (origin bottom left) within the camera's viewport rect; viewport
/// points run 0..1 over that rect. The z of a point is its distance in front of the camera along its view.
class Camera : public Behaviour {
public:
    /// Number of layers that per-layer cull distances cover.
    static constexpr int kLayerCount = 32;

    ~Camera() override;

    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Per-layer draw distance; 0 means the far plane.
    std::array<float, kLayerCount> layerCullDistances{};
    /// Cull by the distance from the camera (true) or along its view direction (false).
    bool layerCullSpherical = false;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Drawing order among cameras: higher draws later, on top.
    float depth = 0.0f;
    /// The layers this camera draws, one bit per layer; every layer by default.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};
    /// The part of the screen the camera covers, in 0..1 of the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Width over height: the viewport's unless set.
    float aspect() const;
    /// Fixes the aspect; a value that is not positive goes back to the viewport's.
    void SetAspect(float value);
    void ResetAspect() { aspect_ = 0.0f; }
    /// Sets the per-layer cull distances from a table; entries past 32 are ignored, missing ones become 0.
    void SetLayerCullDistances(const std::vector<float>& distances);
    /// The viewport in screen pixels, and its size (each at least 1).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// The first enabled camera tagged "MainCamera" on an active object, in the order cameras were woken.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were woken.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// The ray from the near plane through a screen point (x, y in pixels; z ignored).
    Ray ScreenPointToRay(const Vector3& position) const;
    /// The ray from the near plane through a viewport point (x, y in 0..1; z ignored).
    Ray ViewportPointToRay(const Vector3& position) const;
    /// Where a world point lands: x, y in screen pixels, z its distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    /// The world point at screen pixels (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;

    /// True when the camera draws the layer (its bit in the culling mask; layers outside 0..31 never).
    bool DrawsLayer(int layer) const;
    /// True when a world box on that layer would be drawn: a layer the camera draws, some of the box inside
    /// the view between the near plane and the far plane or the layer's cull distance, whichever is nearer.
    bool CanSee(const Bounds& bounds, int layer) const;

protected:
    void OnComponentAwake() override;
    void OnComponentDestroy() override;

private:
    float TanHalfFov() const;
    /// The view's half extents at distance z along the view (perspective) or everywhere (orthographic).
    float HalfHeightAt(float z) const;

    float aspect_ = 0.0f;  // 0: follow the viewport
};

}  // namespace engine
