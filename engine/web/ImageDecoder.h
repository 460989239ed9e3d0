#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// Turns the bytes of a PNG or JPEG file into a readable texture. Works from memory only; safe on any thread.
/// One picture is decoded at a time, and the decoder's working memory is bounded by the picture's size, so a
/// small file that inflates to far more than its pixels (a compression bomb) is refused, not unpacked.
class ImageDecoder {
public:
    /// What a decode gave.
    struct Outcome {
        /// The image (RGBA, rows bottom-up as textures hold them), or null.
        std::shared_ptr<Texture2D> texture;
        /// Why there is none.
        std::string error;
        /// Refused for its size: wider or higher than asked for, or unpacking to more than its pixels.
        bool tooLarge = false;
    };

    /// Decodes `bytes`; a picture wider or higher than `maxSide` pixels is refused before it is decoded.
    static Outcome Decode(const std::vector<unsigned char>& bytes, int maxSide);
};

}  // namespace engine
