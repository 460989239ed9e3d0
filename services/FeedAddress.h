#pragma once

#include <cstddef>
#include <string>

/// The one shape of web address the cross-promotion feed may hand the game. The feed is outside input: what
/// it serves is opened as a link and fetched as an image, so anything but a plain web address is refused.
class FeedAddress {
public:
    /// The longest address accepted, in bytes: the length that every web client and server is expected to
    /// handle.
    static constexpr std::size_t kMaxLength = 8000;

    /// Why `text` is not a web address the feed may hand the game ("it holds a control character"), or empty
    /// when it is one: a single http:// or https:// address (the scheme in any case) that names a host, is
    /// UTF-8 text without spaces or control characters (C0, DEL and C1 alike) and is at most kMaxLength
    /// bytes long.
    static std::string Refusal(const std::string& text);
    /// True when Refusal finds nothing against `text`.
    static bool IsWebAddress(const std::string& text);
    /// A feed file's body trimmed of surrounding blanks and line ends, when that is a web address; else
    /// empty, with the reason in `reason` when one is given.
    static std::string FromBody(const std::string& body, std::string* reason = nullptr);
};
