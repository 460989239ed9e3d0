/*
 * Holds the screen's size, orientation and safe area in one shared state that other code sets and
 * reads. Size changes drop a stored safe area, after which safeArea answers with the whole screen.
 * Reset, also registered with Statics, restores the defaults.
 */
#include "engine/Screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Statics.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::optional<Rect> safeArea;  // none: the whole screen
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

const bool kResetRegistered = Statics::Register([] { Screen::Reset(); });

}  // namespace

float Screen::dpi = 160.0f;

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = S();
    // Zero or negative sizes become 1.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea.reset();
}

ScreenOrientation Screen::orientation() {
    return S().orientation;
}

void Screen::SetOrientation(ScreenOrientation value) {
    ScreenState& s = S();
    s.orientation = value;
    // Auto-rotation is recorded without touching the size.
    if (value == ScreenOrientation::AutoRotation) return;
    const bool wantTall = IsPortrait(value);
    const bool isTall = s.height > s.width;
    // Turning 1920 x 1080 to portrait gives 1080 x 1920; a square screen has nothing to swap and
    // keeps its safe area.
    if (wantTall != isTall && s.width != s.height) {
        std::swap(s.width, s.height);
        // A device reports a new safe area after turning; the old one no longer fits.
        s.safeArea.reset();
    }
}

Rect Screen::safeArea() {
    const ScreenState& s = S();
    if (s.safeArea) return *s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
}

void Screen::Reset() {
    (void)kResetRegistered;
    // A fresh state also clears the safe area; dpi lives outside it and is restored separately.
    S() = ScreenState{};
    dpi = 160.0f;
}

}  // namespace engine
