/*
 * Checks the camera's projections, the choice of the main camera, and the bounds and visibility of
 * renderers. Cameras and boxes are built inside a TestWorld, and the results are compared with
 * values worked out by hand from a 1920 by 1080 screen. Visibility is asked of the renderer alone:
 * the tests never hand it a camera, so it depends on whichever cameras exist in the world at that
 * moment. Objects therefore have to be created, placed and enabled before the question is asked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

Camera* MakeCamera(TestWorld& world, const Vector3& position, const Vector3& euler,
                   const char* tag = "MainCamera") {
    GameObject& go = world.Create("Camera");
    go.tag = tag;
    go.transform()->SetPosition(position);
    go.transform()->SetEulerAngles(euler);
    return go.AddComponent<Camera>();
}

// Removes from the offset its part along the ray and measures what is left, the perpendicular
// distance. The direction must have length 1, or the projection is scaled wrongly. The ray counts
// as an endless line, so a point behind its origin can also measure 0.
float DistanceToRay(const Ray& ray, const Vector3& point) {
    const Vector3 along = ray.direction * Vector3::Dot(point - ray.origin, ray.direction);
    return (point - ray.origin - along).magnitude();
}

MeshRenderer* MakeBox(TestWorld& world, const Vector3& position, int layer = 0) {
    GameObject& go = world.Create("Box");
    go.layer = layer;
    go.transform()->SetPosition(position);
    return go.AddComponent<MeshRenderer>();
}

}  // namespace

TEST(Camera, ScreenPointsAndRaysRoundTrip) {
    for (bool orthographic : {false, true}) {
        TestWorld world;
        // The camera is turned about all three axes, so a mistake in a single axis or in the order
        // of rotations shows up in the round trip.
        Camera* camera = MakeCamera(world, {2.0f, 5.0f, -10.0f}, {20.0f, 30.0f, 5.0f});
        camera->orthographic = orthographic;
        camera->orthographicSize = 6.0f;
        for (const Vector3& point :
             {Vector3{2.0f, 3.0f, 0.0f}, Vector3{-1.0f, 0.5f, 4.0f}, Vector3{6.0f, 1.0f, 2.0f}}) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            // A positive z means the point lies in front of the camera; ScreenToWorldPoint below
            // needs this depth to get back to the same point.
            EXPECT_GT(screen.z, 0.0f);
            const Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(DistanceToRay(ray, point), 0.0f, 1e-3f) << orthographic << point.ToString();
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            const Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR((back - point).magnitude(), 0.0f, 1e-3f) << orthographic << point.ToString();
            const Vector3 viewport = camera->WorldToViewportPoint(point);
            EXPECT_NEAR((camera->ViewportToWorldPoint(viewport) - point).magnitude(), 0.0f, 1e-3f);
        }
    }
}

TEST(Camera, ProjectsOntoTheScreenItsSizeGives) {
    TestWorld world;
    Camera* camera = MakeCamera(world, Vector3::zero(), Vector3::zero());
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);

    // The view's centre, its top edge (half the field of view up) and its right edge.
    const Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(centre.x, 960.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // With a half angle of 30 degrees, the top edge at depth 10 lies 10 * tan(30) = 5.77 up.
    // Multiplied by the aspect of 1.78 this puts the right edge at 10.26.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, top, 10.0f}).y, 1080.0f, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({top * camera->aspect(), 0.0f, 10.0f}).x, 1920.0f, 1e-1f);

    const Ray middle = camera->ScreenPointToRay({960.0f, 540.0f, 0.0f});
    EXPECT_EQ(middle.direction, Vector3::forward());
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(middle.origin.z, camera->nearClipPlane, 1e-5f);

    // Without a set aspect the camera follows the screen, here 1080 / 1920 = 0.5625. SetAspect
    // overrides that until ResetAspect ties it to the screen again.
    Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera(world, Vector3::zero(), Vector3::zero(), "Untagged");
    Camera* first = MakeCamera(world, Vector3::zero(), Vector3::zero());
    Camera* second = MakeCamera(world, Vector3::zero(), Vector3::zero());
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object rules its camera out just as a disabled component does. With first still
    // disabled, only the untagged camera is left, and that one never becomes main.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera still exists, but its object is inactive, so the count leaves it out and
    // only the untagged one remains.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    EXPECT_EQ(Camera::allCameras().front(), untagged);
}

TEST(Renderer, BoundsFollowTheTransform) {
    TestWorld world;
    MeshRenderer* box = MakeBox(world, {1.0f, 2.0f, 3.0f});
    box->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    box->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Scaling turns the size (1, 1, 4) into (2, 1, 4), and the quarter turn about y swaps x and z
    // to give (4, 1, 2). The centre offset lies on the y axis, so the turn leaves it alone and y
    // becomes 2 + 0.5.
    box->localBounds = Bounds({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 4.0f});
    const Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(1.0f, 2.5f, 3.0f));
    EXPECT_EQ(b.size(), Vector3(4.0f, 1.0f, 2.0f));
}

TEST(Renderer, IsVisibleInsideTheFrustumAndTheCullDistances) {
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        bool spherical;
        bool visible;
    };
    // At depth 10 the half width of the view is 10.26, so the box reaching into the side has its
    // centre 0.4 outside and is visible by its extent alone. The box at (24, 0, 25) is inside the
    // view: its depth of 25 is under the limit of 30, while its straight distance, sqrt(24² + 25²)
    // = 34.7, is over it.
    const Case cases[] = {
        {"straight ahead", {0.0f, 0.0f, 10.0f}, 0, false, true},
        {"behind", {0.0f, 0.0f, -10.0f}, 0, false, false},
        {"far off to the side", {40.0f, 0.0f, 10.0f}, 0, false, false},
        {"just reaching into the side",
         {10.0f * 1920.0f / 1080.0f * 0.57735f + 0.4f, 0.0f, 10.0f},
         0,
         false,
         true},
        {"beyond the far plane", {0.0f, 0.0f, 1200.0f}, 0, false, false},
        {"nearer than the near plane", {0.0f, 0.0f, -0.4f}, 0, false, false},
        {"layer 13 within its 30", {0.0f, 0.0f, 20.0f}, 13, false, true},
        {"layer 13 beyond its 30", {0.0f, 0.0f, 40.0f}, 13, false, false},
        {"layer 14 has no distance", {0.0f, 0.0f, 400.0f}, 14, false, true},
        {"planar: 25 ahead, 35 away", {24.0f, 0.0f, 25.0f}, 13, false, true},
        {"spherical: 25 ahead, 35 away", {24.0f, 0.0f, 25.0f}, 13, true, false},
        {"layer left out of the mask", {0.0f, 0.0f, 10.0f}, 3, false, false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Camera* camera = MakeCamera(world, Vector3::zero(), Vector3::zero());
        // One entry per layer. A 0 sets no limit for that layer, which is why layer 14 is still
        // drawn at 400.
        std::vector<float> distances(32, 0.0f);
        distances[13] = 30.0f;
        camera->SetLayerCullDistances(distances);
        camera->layerCullSpherical = c.spherical;
        // Every layer bit is set except that of layer 3.
        camera->cullingMask = ~(1 << 3);
        MeshRenderer* box = MakeBox(world, c.position, c.layer);
        EXPECT_EQ(box->isVisible(), c.visible) << c.name;
    }
}

TEST(Renderer, IsNotVisibleWhenHiddenOrWithoutCamera) {
    TestWorld world;
    MeshRenderer* box = MakeBox(world, {0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(box->isVisible());
    Camera* camera = MakeCamera(world, Vector3::zero(), Vector3::zero(), "Untagged");
    EXPECT_TRUE(box->isVisible());  // any camera that draws the layer will do
    // Each cause of hiding is undone before the next is tried, so every false result has a single
    // reason.
    box->SetEnabled(false);
    EXPECT_FALSE(box->isVisible());
    box->SetEnabled(true);
    box->forceRenderingOff = true;
    EXPECT_FALSE(box->isVisible());
    box->forceRenderingOff = false;
    camera->gameObject()->SetActive(false);
    EXPECT_FALSE(box->isVisible());
    // The camera has to be active again, or the loop below would find the box invisible at every
    // step.
    camera->gameObject()->SetActive(true);
    // A car driving away along the view leaves it at the far plane.
    camera->farClipPlane = 50.0f;
    int lastVisibleZ = 0;
    for (int z = 10; z <= 60; ++z) {
        box->transform()->SetPosition({0.0f, 0.0f, static_cast<float>(z)});
        if (box->isVisible()) lastVisibleZ = z;
    }
    // At 50 the box is centred on the far plane and its near half still counts as visible; at 51
    // it has passed the plane entirely.
    EXPECT_EQ(lastVisibleZ, 50);
}
