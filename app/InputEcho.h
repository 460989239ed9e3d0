#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

/// Makes outside input (script lines, words, file names, flag values) safe to repeat in a message.
///
/// A terminal must never receive the input's control bytes, and a message must stay one readable line
/// however long the input was, so every echo escapes and cuts.
class InputEcho {
public:
    /// How many characters of one echoed piece a message shows before it is cut.
    static constexpr std::size_t kPieceLength = 80;
    /// How many characters a whole message may have before it is cut.
    static constexpr std::size_t kMessageLength = 1000;

    /// Control bytes, DEL, C1 controls and bytes that are not UTF-8 as \xNN; cut to `limit` characters
    /// with an ellipsis ("...") when longer.
    static std::string Text(std::string_view text, std::size_t limit = kPieceLength);
    /// A whole message for stderr: escaped as Text, cut at kMessageLength.
    static std::string Message(std::string_view message) { return Text(message, kMessageLength); }
    /// A number in at most a few significant digits (1e+308, not 309 digits).
    static std::string Number(double value);
};

}  // namespace app
