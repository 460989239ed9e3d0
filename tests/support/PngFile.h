#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

/// PNG files made in memory, for tests that serve or decode images.
class PngFile {
public:
    /// The bytes of a PNG of that size from RGBA pixels (width × height × 4 bytes, top row first).
    static std::string Encode(int width, int height, const std::vector<unsigned char>& rgba);
    /// The bytes of a PNG of that size in one opaque grey.
    static std::string Plain(int width, int height);
    /// The bytes of a PNG of that size, every pixel transparent black, made without the pixels in memory:
    /// a picture of 8192 x 8192 is under 2 MB.
    static std::string Blank(int width, int height);
    /// The bytes of a PNG that says it is `width` x `height` but whose data unpacks to `unpacked` zero
    /// bytes, far more than its pixels need (a compression bomb in a picture).
    static std::string Bomb(int width, int height, std::size_t unpacked);
};

}  // namespace testing_support
