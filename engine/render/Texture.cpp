/*
 * Stores a texture's dimensions with negatives raised to 0, which lets the texel size come out as
 * 0 for an empty side instead of dividing by zero.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::string textureName, int width, int height) : name(std::move(textureName)) {
    SetSize(width, height);
}

Vector2 Texture::texelSize() const {
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
            height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

void Texture::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

}  // namespace engine
