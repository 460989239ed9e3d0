#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
class WebRequest;
}  // namespace engine

/// The web requests of the cross-promotion feed and what their answers may bring. The feed is outside input,
/// so every request is capped: a text file (a store page or a picture's address) at kMaxTextBytes, a picture
/// at kMaxPictureBytes and kMaxPictureSide pixels a side, compressed or not. An answer over its cap, or a
/// text that is not one web address, is refused with a log line naming the file and the reason, and leaves
/// its slot as it was; a request that fails is dropped without a line.
class FeedRequest {
public:
    /// The largest text file accepted, in bytes: room for the longest address and blanks around it.
    static constexpr std::size_t kMaxTextBytes = 16u << 10;
    /// The largest picture file accepted, in bytes.
    static constexpr std::size_t kMaxPictureBytes = 2u << 20;
    /// The widest and highest picture accepted, in pixels: over five times a tile's side, so that the four
    /// pictures kept for the run take at most 16 MiB.
    static constexpr int kMaxPictureSide = 1024;

    /// A request for the text file at `url`, with the text caps.
    static std::shared_ptr<engine::WebRequest> Text(const std::string& url);
    /// A request for the picture at `url`, with the picture caps.
    static std::shared_ptr<engine::WebRequest> Picture(const std::string& url);

    /// The web address a finished text request brought, or empty when it brought none.
    static std::string AddressOf(const engine::WebRequest& request);
    /// The picture a finished picture request brought, or null when it brought none.
    static std::shared_ptr<engine::Texture2D> PictureOf(const engine::WebRequest& request);
};
