#pragma once

#include <string>

namespace engine {

/// A linear RGBA colour with float components, 0..1 for ordinary colours.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color() = default;
    Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// The engine's yellow is slightly warm, not pure (1, 1, 0).
    static Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static Color grey() { return gray(); }

    /// Component by index (0..3 for r, g, b, a); any other index reads 0 and writes a scratch value.
    float operator[](int index) const;
    float& operator[](int index);

    /// Interpolates every component with t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    /// Perceived brightness of the colour (alpha ignored).
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;
};

inline Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Componentwise product (tinting).
inline Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline Color operator*(float s, const Color& c) {
    return c * s;
}
inline Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
/// Equal when the components differ by float noise only (squared distance below 1e-10).
bool operator==(const Color& x, const Color& y);
inline bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

}  // namespace engine
