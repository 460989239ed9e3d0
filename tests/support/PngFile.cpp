#include "tests/support/PngFile.h"

#include <cstdint>

#include "tests/support/ZeroDeflate.h"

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

namespace {

void BigEndian(std::string& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Chunk(std::string& png, const std::string& type, const std::string& data) {
    BigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    BigEndian(png, ZeroDeflate::Crc32(typed));
}

// An 8-bit RGBA PNG of that size whose image data unpacks to `unpacked` zero bytes.
std::string ZeroPng(int width, int height, std::size_t unpacked) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    BigEndian(header, static_cast<std::uint32_t>(width));
    BigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", ZeroDeflate::Zlib(unpacked));
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace

std::string PngFile::Blank(int width, int height) {
    // Each row: its filter byte (none), then four zero bytes a pixel.
    const std::size_t row = static_cast<std::size_t>(width) * 4 + 1;
    return ZeroPng(width, height, row * static_cast<std::size_t>(height));
}

std::string PngFile::Bomb(int width, int height, std::size_t unpacked) {
    return ZeroPng(width, height, unpacked);
}

}  // namespace testing_support
