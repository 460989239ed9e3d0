/*
 * Gives a colour indexed access, interpolation, text output and tolerant equality. The clamped
 * blend only limits t and hands over to the unclamped one; the sole shared state is a per-thread
 * scratch float behind out-of-range indices.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Target of writes through an index that names no component: harmless, never another object's memory.
thread_local float scratchComponent = 0.0f;
}  // namespace

float Color::operator[](int index) const {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            return 0.0f;
    }
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            // Reset on each such access, so a value written through an earlier bad index is not
            // read back.
            scratchComponent = 0.0f;
            return scratchComponent;
    }
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

bool operator==(const Color& x, const Color& y) {
    // The bound is on the squared distance, so a single component differing by 0.000005 still
    // counts as equal, while 0.00002 does not.
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
