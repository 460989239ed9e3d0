#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// A 2D image. It holds its pixels (RGBA, 8 bits a channel, rows bottom-up) only when it was given them:
/// a texture known by size alone is not readable, and reading it throws as the engine's unreadable textures
/// do.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    /// A texture of that size without pixel data (not readable).
    Texture2D(std::string textureName, int width, int height);

    /// True when the pixels are held and may be read.
    bool isReadable() const { return !pixels_.empty(); }
    /// Replaces size and pixels; false, and nothing changed, unless `rgba` holds width × height × 4 bytes.
    bool SetPixels(int width, int height, std::vector<unsigned char> rgba);
    /// The raw RGBA bytes, empty when not readable.
    const std::vector<unsigned char>& GetRawTextureData() const { return pixels_; }
    /// Uploads pending changes; nothing to do headless, kept for the game's call shape.
    void Apply() {}

    /// The texel at (x, y), the wrap mode applied to coordinates outside the image. Throws when not readable.
    Color GetPixel(int x, int y) const;
    /// Bilinear sample at (u, v) in 0..1 units, the wrap mode applied. Throws when not readable.
    Color GetPixelBilinear(float u, float v) const;
    /// Every texel, row by row from the bottom. Throws when not readable.
    std::vector<Color> GetPixels() const;

private:
    void RequireReadable() const;
    int Wrap(int coordinate, int size) const;

    std::vector<unsigned char> pixels_;
};

}  // namespace engine
