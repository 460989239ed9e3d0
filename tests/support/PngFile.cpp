#include "tests/support/PngFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace testing_support {

std::string PngFile::Encode(int width, int height, const std::vector<unsigned char>& rgba) {
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}

std::string PngFile::Plain(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                    128);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return Encode(width, height, rgba);
}

}  // namespace testing_support
