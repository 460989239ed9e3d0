#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// What a web request received: the body as bytes and as text, and for a texture request the decoded image.
struct DownloadHandler {
    std::string text;                    ///< the body exactly as received (also for an error status)
    std::vector<unsigned char> data;     ///< the same body as bytes
    std::shared_ptr<Texture2D> texture;  ///< texture requests: the image, null when none was decoded
};

}  // namespace engine
