/*
 * Holds an image's RGBA bytes and reads them back as colours: one texel, a blend of four, or the
 * whole image. SetPixels takes bytes in only when their count matches the size, and the index
 * arithmetic in GetPixel relies on that match. The readers first call RequireReadable, and sampled
 * coordinates pass through Wrap, which brings them into the image.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Texture2D::Texture2D(std::string textureName, int width, int height)
    : Texture(std::move(textureName), width, height) {}

bool Texture2D::SetPixels(int width, int height, std::vector<unsigned char> rgba) {
    if (width <= 0 || height <= 0) return false;
    // Widened before multiplying, so the product is not computed in int; a 2 x 3 image needs 24
    // bytes.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    if (rgba.size() != expected) return false;
    pixels_ = std::move(rgba);
    SetSize(width, height);
    return true;
}

void Texture2D::RequireReadable() const {
    if (!isReadable())
        throw std::runtime_error(
            "Texture '" + name +
            "' is not readable: its pixels are not held, so scripts cannot access them.");
}

int Texture2D::Wrap(int c, int size) const {
    switch (wrapMode) {
        case TextureWrapMode::Clamp:
            return std::clamp(c, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // One forward and one reversed copy make a period: with size 4, 4 reads texel 3, 7
            // reads 0, and -1 becomes 7 and reads 0.
            const int period = 2 * size;
            int m = c % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce: {
            // Reflects once about the left edge, -1 to 0 and -4 to 3; anything farther out on
            // either side holds the last texel.
            const int m = c < 0 ? -c - 1 : c;
            return std::min(m, size - 1);
        }
        case TextureWrapMode::Repeat:
        default: {
            // The remainder takes the sign of c: with size 4, -1 % 4 is -1, moved up to 3.
            int m = c % size;
            return m < 0 ? m + size : m;
        }
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    RequireReadable();
    const int px = Wrap(x, width());
    const int py = Wrap(y, height());
    const std::size_t at =
        (static_cast<std::size_t>(py) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(px)) *
        4u;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
            pixels_[at + 3] / 255.0f};
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable();
    // std::clamp passes a NaN through, and converting one to int is undefined.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Texel centres sit at half-texel offsets; clamp the coordinate range so the int conversion cannot
    // overflow.
    const float fx = std::clamp(u * static_cast<float>(width()) - 0.5f, -1e6f, 1e6f);
    const float fy = std::clamp(v * static_cast<float>(height()) - 0.5f, -1e6f, 1e6f);
    // Floor rather than truncation: u = 0 gives fx = -0.5, so x0 is -1 and tx 0.5, and Wrap
    // decides which texel -1 means.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    RequireReadable();
    std::vector<Color> colors;
    colors.reserve(pixels_.size() / 4u);
    for (std::size_t at = 0; at + 3 < pixels_.size(); at += 4)
        colors.emplace_back(pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
                            pixels_[at + 3] / 255.0f);
    return colors;
}

}  // namespace engine
