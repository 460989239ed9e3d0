/*
 * Converts points between world, viewport and screen space, builds rays, and decides whether a box
 * would be drawn. The viewport conversions do the real work; the screen versions chain them with
 * pixelRect(). aspect() and TanHalfFov() shape both the conversions and the culling planes, so a
 * change to either affects them together. A shared list of woken cameras serves main() and
 * allCameras(), which filter it at each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Every camera woken and not yet destroyed, in waking order; main() and allCameras() filter it.
std::vector<Camera*>& Woken() {
    // The list does not own its cameras, so each one must be erased before its memory goes away.
    static std::vector<Camera*> cameras;
    return cameras;
}

// The initializer runs for its side effect: it hands Statics a callback that empties the list.
const bool kResetRegistered = Statics::Register([] { Woken().clear(); });

// Smallest magnitude allowed for a divisor in WorldToViewportPoint.
constexpr float kMinDepth = 1e-6f;

// A plane as a normal pointing into the view and a point on it.
struct Plane {
    Vector3 normal;
    Vector3 point;
};

bool BoxOutside(const Bounds& box, const Plane& plane) {
    // The box corner farthest along the normal decides: if even it lies behind the plane, all of it does.
    const Vector3& n = plane.normal;
    // Half the box's size measured along the normal. With normal (0.6, 0, 0.8) and extents (1, 1,
    // 1) it is 1.4, so the centre may lie up to 1.4 behind the plane before the box is outside.
    const float reach =
        std::fabs(n.x) * box.extents.x + std::fabs(n.y) * box.extents.y + std::fabs(n.z) * box.extents.z;
    return Vector3::Dot(n, box.center - plane.point) + reach < 0.0f;
}

}  // namespace

Camera::~Camera() {
    // Covers a camera deleted without its destroy callback; erasing a pointer that is already gone
    // does nothing.
    std::erase(Woken(), this);
}

void Camera::OnComponentAwake() {
    auto& cameras = Woken();
    // A camera listed twice would also be returned twice by allCameras().
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnComponentDestroy() {
    std::erase(Woken(), this);
}

Camera* Camera::main() {
    for (Camera* camera : Woken())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Woken())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    return cameras;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The minimum of 1 keeps the divisions in aspect() and ScreenToViewportPoint away from zero.
    return {rect.x * w, rect.y * h, std::max(1.0f, rect.width * w), std::max(1.0f, rect.height * h)};
}

int Camera::pixelWidth() const {
    // Rounds to the nearest pixel, halves upward: a width of 341.5 gives 342.
    return std::max(1, static_cast<int>(std::lround(pixelRect().width)));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(pixelRect().height)));
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect pixels = pixelRect();
    // On a 1920 by 1080 screen, a rect half as wide as the screen gives 960 / 1080, about 0.89.
    return pixels.width / pixels.height;
}

void Camera::SetAspect(float value) {
    aspect_ = std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
    // Clearing first means a table shorter than the last one leaves no old distances behind.
    layerCullDistances.fill(0.0f);
    const std::size_t n = std::min<std::size_t>(distances.size(), kLayerCount);
    std::copy_n(distances.begin(), n, layerCullDistances.begin());
}

float Camera::TanHalfFov() const {
    // The upper limit keeps the half angle below 90 degrees, where the tangent has no finite
    // value; a non-finite angle falls back to 60.
    const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1e-3f, 179.0f) : 60.0f;
    return std::tan(fov * 0.5f * Mathf::Deg2Rad);
}

float Camera::HalfHeightAt(float z) const {
    // In perspective the half height grows with z: at 60 degrees it is about 5.77 at distance 10.
    return orthographic ? orthographicSize : TanHalfFov() * z;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float ndcX = position.x * 2.0f - 1.0f;
    const float ndcY = position.y * 2.0f - 1.0f;
    const float halfH = HalfHeightAt(position.z);
    // With a 90 degree view, aspect 2 and input (0.75, 0.5, 10), the half height is 10 and the
    // local point is (10, 0, 10).
    const Vector3 local{ndcX * halfH * aspect(), ndcY * halfH, position.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    float depthForScale = local.z;
    // Only the divisor is adjusted, with its sign kept; the returned z is the true depth. A point
    // behind a perspective camera has a negative divisor, so its x and y come out mirrored and
    // callers need to check z.
    if (std::fabs(depthForScale) < kMinDepth) depthForScale = depthForScale < 0.0f ? -kMinDepth : kMinDepth;
    const float halfH = orthographic ? orthographicSize : TanHalfFov() * depthForScale;
    // The half height needs its own limit, since an orthographic size of 0 or a narrow angle can
    // bring it back near zero.
    const float safeHalfH = std::fabs(halfH) < kMinDepth ? (halfH < 0.0f ? -kMinDepth : kMinDepth) : halfH;
    const float x = local.x / (safeHalfH * aspect());
    const float y = local.y / safeHalfH;
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Transform* t = transform();
    const Quaternion rotation = t->rotation();
    const float ndcX = position.x * 2.0f - 1.0f;
    const float ndcY = position.y * 2.0f - 1.0f;
    const float near = std::max(nearClipPlane, 0.0f);
    Ray ray;
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin and leaves the
        // direction alone.
        const Vector3 local{ndcX * orthographicSize * aspect(), ndcY * orthographicSize, near};
        ray.origin = t->position() + rotation * local;
        ray.direction = rotation * Vector3::forward();
    } else {
        const float tanHalf = TanHalfFov();
        // This point lies at depth 1, so multiplying it by near puts the origin on the near plane.
        // It must not be normalized before that, or the origin would fall short towards the edges
        // of the view.
        const Vector3 through{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
        ray.origin = t->position() + rotation * (through * near);
        ray.direction = (rotation * through).normalized();
    }
    return ray;
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting by a negative or too large count is undefined, and CanSee relies on this check
    // before it indexes layerCullDistances.
    if (layer < 0 || layer >= kLayerCount) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

bool Camera::CanSee(const Bounds& bounds, int layer) const {
    if (!DrawsLayer(layer)) return false;
    const Transform* t = transform();
    const Vector3 eye = t->position();
    const Quaternion rotation = t->rotation();
    const float near = std::max(nearClipPlane, 0.0f);
    float far = farClipPlane;
    const float layerDistance = layerCullDistances[static_cast<std::size_t>(layer)];
    const bool layerCulled = std::isfinite(layerDistance) && layerDistance > 0.0f;
    if (layerCulled && layerCullSpherical) {
        // Comparing squares avoids a square root. In this mode the far plane stays where it is.
        if (bounds.SqrDistance(eye) > layerDistance * layerDistance) return false;
    } else if (layerCulled) {
        // A layer distance can only shorten the view: with a far plane at 1000, 50 gives 50 and
        // 2000 leaves 1000.
        far = std::min(far, layerDistance);
    }
    // Written as a negation so that a NaN distance is rejected as well.
    if (!(far > near)) return false;

    const Vector3 forward = rotation * Vector3::forward();
    const float a = aspect();
    Plane planes[6];
    planes[0] = {forward, eye + forward * near};
    planes[1] = {-forward, eye + forward * far};
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * a;
        planes[2] = {rotation * Vector3{1.0f, 0.0f, 0.0f}, eye + rotation * Vector3{-halfW, 0.0f, 0.0f}};
        planes[3] = {rotation * Vector3{-1.0f, 0.0f, 0.0f}, eye + rotation * Vector3{halfW, 0.0f, 0.0f}};
        planes[4] = {rotation * Vector3{0.0f, 1.0f, 0.0f}, eye + rotation * Vector3{0.0f, -halfH, 0.0f}};
        planes[5] = {rotation * Vector3{0.0f, -1.0f, 0.0f}, eye + rotation * Vector3{0.0f, halfH, 0.0f}};
    } else {
        // Side planes pass through the eye; each normal leans into the view by the half angle's tangent.
        const float tanH = TanHalfFov();
        const float tanW = tanH * a;
        // With tanW 1 the left normal points along (1, 0, 1). The local point (-5, 0, 5) gives 0
        // and is on the edge; (-6, 0, 5) is negative and outside.
        planes[2] = {(rotation * Vector3{1.0f, 0.0f, tanW}).normalized(), eye};
        planes[3] = {(rotation * Vector3{-1.0f, 0.0f, tanW}).normalized(), eye};
        planes[4] = {(rotation * Vector3{0.0f, 1.0f, tanH}).normalized(), eye};
        planes[5] = {(rotation * Vector3{0.0f, -1.0f, tanH}).normalized(), eye};
    }
    // One plane with the whole box behind it is enough to reject the box.
    for (const Plane& plane : planes)
        if (BoxOutside(bounds, plane)) return false;
    return true;
}

}  // namespace engine
