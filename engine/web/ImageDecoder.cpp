#include "engine/web/ImageDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include "engine/render/Texture2D.h"

namespace {

// The largest single block the decoder may ask for while it decodes on this thread; 0: no bound. It is set
// from the picture's size, so that a stream inflating past what its pixels need fails instead of growing.
thread_local std::size_t allocationLimit = 0;

void* BoundedMalloc(std::size_t size) {
    if (allocationLimit > 0 && size > allocationLimit) return nullptr;
    return std::malloc(size);
}

void* BoundedRealloc(void* block, std::size_t size) {
    if (allocationLimit > 0 && size > allocationLimit) return nullptr;  // the old block stays the decoder's
    return std::realloc(block, size);
}

}  // namespace

// The decoder is built here and only here. Downloads are PNG or JPEG, and it never reads files.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) BoundedMalloc(size)
#define STBI_REALLOC(block, size) BoundedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// A picture's working memory is several times its pixels; four workers decoding at once would multiply it.
std::mutex decoding;

std::string Reason() {
    const char* reason = stbi_failure_reason();
    return std::string("Failed to decode the image: ") + (reason ? reason : "unknown format");
}

// Sets the bound on the decoder's blocks for one decode on this thread.
class AllocationBound {
public:
    explicit AllocationBound(std::size_t limit) { allocationLimit = limit; }
    ~AllocationBound() { allocationLimit = 0; }
    AllocationBound(const AllocationBound&) = delete;
    AllocationBound& operator=(const AllocationBound&) = delete;
};

// The largest block a sound file of that size needs: the file's compressed data gathered twice over, or the
// unpacked rows at up to 8 bytes a pixel with a filter byte each, with room for a grown buffer, plus a little
// for tables and small pictures.
std::size_t BlockLimit(std::size_t fileBytes, int width, int height) {
    const std::size_t rows = static_cast<std::size_t>(height);
    const std::size_t unpacked = static_cast<std::size_t>(width) * rows * 8 + rows * 2;
    return std::max(fileBytes * 2, unpacked) + (std::size_t{1} << 20);
}

}  // namespace

ImageDecoder::Outcome ImageDecoder::Decode(const std::vector<unsigned char>& bytes, int maxSide) {
    Outcome outcome;
    if (bytes.empty()) {
        outcome.error = "Failed to decode the image: no data";
        return outcome;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        outcome.error = "Failed to decode the image: too much data";
        outcome.tooLarge = true;
        return outcome;
    }
    const int length = static_cast<int>(bytes.size());
    std::lock_guard lock(decoding);
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        outcome.error = Reason();
        return outcome;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        outcome.error = "Failed to decode the image: " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels is larger than " + std::to_string(maxSide) +
                        " a side";
        outcome.tooLarge = true;
        return outcome;
    }
    unsigned char* pixels = nullptr;
    {
        const AllocationBound bound(BlockLimit(bytes.size(), width, height));
        pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    }
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        outcome.tooLarge = reason && std::strcmp(reason, "outofmem") == 0;
        outcome.error =
            outcome.tooLarge ? "Failed to decode the image: it unpacks to more than its pixels" : Reason();
        return outcome;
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
        outcome.error = "Failed to decode the image: the pixels do not fit the texture";
        return outcome;
    }
    outcome.texture = std::move(texture);
    return outcome;
}

}  // namespace engine
