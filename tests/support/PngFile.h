#pragma once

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
};

}  // namespace testing_support
