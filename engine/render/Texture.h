#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

/// How a texture is sampled outside 0..1.
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
/// How a texture is sampled between texels.
enum class FilterMode { Point, Bilinear, Trilinear };

/// An image asset: a name and a size in pixels. Shared between the components that show it.
class Texture {
public:
    Texture() = default;
    /// A texture of that size; negative sizes read as 0.
    Texture(std::string textureName, int width, int height);
    virtual ~Texture() = default;

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The size of one texel in 0..1 units (zero for an empty texture).
    Vector2 texelSize() const;

protected:
    /// Engine use: subclasses that change their size (a new image) go through here.
    void SetSize(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
