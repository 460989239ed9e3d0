#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// Turns the bytes of a PNG or JPEG file into a readable texture. Works from memory only; safe on any thread.
class ImageDecoder {
public:
    /// The largest width or height accepted, in pixels: a bigger image is refused before it is decoded.
    static constexpr int kMaxSide = 8192;

    /// The decoded image (RGBA, rows bottom-up as textures hold them), or null with `error` set.
    static std::shared_ptr<Texture2D> Decode(const std::vector<unsigned char>& bytes, std::string& error);
};

}  // namespace engine
