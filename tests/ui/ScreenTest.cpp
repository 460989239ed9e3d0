/*
 * Checks how the screen's size, orientation and safe area change together, and how a canvas scaler
 * turns a reference resolution into a scale factor. The screen is static state shared by the whole
 * process, and creating a test world puts it back to 1920 × 1080. The scaler cases rely on that
 * default size for their expected numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(Screen, TurningTheDeviceSwapsTheSizeOnlyWhenTheShapeChanges) {
    struct Step {
        ScreenOrientation turnTo;
        int width, height;
    };
    TestWorld world;
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The steps build on each other: each starts from the size the one before it left. Upside down
    // and auto-rotation come while the screen is upright and keep 1080 × 1920, and the swap comes
    // only when an upright screen goes to landscape or back.
    const std::vector<Step> steps = {
        {ScreenOrientation::Portrait, 1080, 1920},      {ScreenOrientation::PortraitUpsideDown, 1080, 1920},
        {ScreenOrientation::AutoRotation, 1080, 1920},  {ScreenOrientation::LandscapeRight, 1920, 1080},
        {ScreenOrientation::LandscapeLeft, 1920, 1080}, {ScreenOrientation::Portrait, 1080, 1920},
    };
    for (const auto& step : steps) {
        Screen::SetOrientation(step.turnTo);
        EXPECT_EQ(Screen::width(), step.width) << static_cast<int>(step.turnTo);
        EXPECT_EQ(Screen::height(), step.height) << static_cast<int>(step.turnTo);
        EXPECT_EQ(Screen::orientation(), step.turnTo);
    }
}

TEST(Screen, TheSafeAreaIsTheWholeScreenUntilSetAndAfterTurning) {
    TestWorld world;
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetSafeArea({80, 0, 1760, 1080});
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 1760, 1080));
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);  // same shape: kept
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 1760, 1080));
    // The shape changes here, so the inset set for landscape is dropped and the area covers the
    // whole new screen.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    // A width below one is raised to 1.
    Screen::SetResolution(-5, 700);
    EXPECT_EQ(Screen::width(), 1);
}

TEST(Screen, AFreshWorldStartsFromTheDefaultScreen) {
    {
        // The inner scope ends this world before the next one is created, so the second must undo
        // the changed screen itself.
        TestWorld world;
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::SetSafeArea({0, 0, 10, 10});
    }
    TestWorld world;
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}

TEST(CanvasScaler, ScaleWithScreenSizeMatchesWidthHeightOrBoth) {
    struct Case {
        float refW, refH, match;
        CanvasScaler::ScreenMatchMode mode;
        float factor;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // Against 1920 × 1080, a 960 × 2160 reference gives ratios of 2 for the width and 0.5 for the
    // height. Expand takes the smaller and Shrink the larger. A match of 0.5 gives 1, the
    // geometric mean, where a plain average would give 1.25. A match of 1 uses the height alone:
    // 1080 / 1920 is 0.5625. A reference width of zero falls back to 1 instead of dividing by it.
    const std::vector<Case> cases = {
        {1920, 1080, 0, M::MatchWidthOrHeight, 1.0f},
        {960, 540, 0, M::MatchWidthOrHeight, 2.0f},
        {1080, 1920, 1, M::MatchWidthOrHeight, 0.5625f},
        {960, 2160, 0.5f, M::MatchWidthOrHeight, 1.0f},
        {960, 2160, 0, M::Expand, 0.5f},
        {960, 2160, 0, M::Shrink, 2.0f},
        {0, 1080, 0, M::MatchWidthOrHeight, 1.0f},
    };
    for (const auto& tc : cases) {
        TestWorld world;
        CanvasScaler* scaler = world.Make<CanvasScaler>("Canvas");
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {tc.refW, tc.refH};
        scaler->matchWidthOrHeight = tc.match;
        scaler->screenMatchMode = tc.mode;
        EXPECT_NEAR(scaler->ComputeScaleFactor(), tc.factor, 1e-5f)
            << tc.refW << "x" << tc.refH << " " << tc.match;
    }
}

}  // namespace
