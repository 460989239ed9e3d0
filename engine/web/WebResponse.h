#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// The outcome of one transfer, made on a worker thread and handed whole to the main thread.
struct WebResponse {
    /// How the transfer ended, before the request turns it into its result. BodyRejected: the answer was
    /// larger than the transfer allows, and what came of it was dropped.
    enum class Outcome { Received, ConnectionFailed, BodyRejected };

    Outcome outcome = Outcome::ConnectionFailed;
    long responseCode = 0;   ///< the final HTTP status (0 when no answer came)
    std::string statusLine;  ///< e.g. "HTTP/1.1 404 Not Found"
    std::string error;       ///< what went wrong, for anything but Received
    std::vector<unsigned char> body;
    std::shared_ptr<Texture2D> texture;  ///< filled when a texture was asked for and decoded
    std::string decodeError;             ///< set when a texture was asked for and the body did not decode
    bool decodeTooLarge = false;         ///< the picture was refused for its size
};

}  // namespace engine
