#pragma once

#include <cstddef>
#include <string>

/// The one shape of web address the cross-promotion feed may hand the game. The feed is outside input: what
/// it serves is opened as a link and fetched as an image, so anything but a plain web address is refused.
class FeedAddress {
public:
    /// The longest address accepted, in characters.
    static constexpr std::size_t kMaxLength = 2048;

    /// True for a single http:// or https:// address (the scheme in any case) that names a host, holds no
    /// blank or control character and is at most kMaxLength long.
    static bool IsWebAddress(const std::string& text);
    /// A feed file's body trimmed of surrounding blanks and line ends, when that is a web address; else
    /// empty.
    static std::string FromBody(const std::string& body);
};
