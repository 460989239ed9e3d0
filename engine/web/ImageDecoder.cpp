#include "engine/web/ImageDecoder.h"

#include <cstring>
#include <limits>

#include "engine/render/Texture2D.h"

// The decoder is built here and only here. Downloads are PNG or JPEG, and it never reads files.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
std::string Reason() {
    const char* reason = stbi_failure_reason();
    return std::string("Failed to decode the image: ") + (reason ? reason : "unknown format");
}
}  // namespace

std::shared_ptr<Texture2D> ImageDecoder::Decode(const std::vector<unsigned char>& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "Failed to decode the image: no data";
        return nullptr;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "Failed to decode the image: too much data";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = Reason();
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "Failed to decode the image: " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is too large";
        return nullptr;
    }
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) {
        error = Reason();
        return nullptr;
    }
    // The file lists rows from the top; a texture holds them from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> rgba(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    pixels + static_cast<std::size_t>(y) * row, row);
    stbi_image_free(pixels);

    auto texture = std::make_shared<Texture2D>();
    if (!texture->SetPixels(width, height, std::move(rgba))) {
        error = "Failed to decode the image: the pixels do not fit the texture";
        return nullptr;
    }
    return texture;
}

}  // namespace engine
