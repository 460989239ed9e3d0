#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// A literal between quotes ('text' or "text") in a number, date or duration pattern: the one scanner that
/// every pattern reader of the engine uses for them.
///
/// The pattern kinds read a '\' inside the quotes differently, as the original runtime does, and callers pick
/// the rule: number patterns take it as an ordinary character ("'a\b'" writes a\b), date patterns as an
/// escape of the next character, so that "'o\'clock'" writes o'clock. A literal that is never closed runs to
/// the end of a number pattern and makes a date or duration pattern malformed; `closed` tells the caller
/// which case it has.
struct QuotedLiteral {
    /// How a '\' between the quotes is read.
    enum class Backslash {
        Plain,   ///< as itself
        Escapes  ///< as an escape: the next character is taken as it stands, a quote included
    };

    std::string text;  ///< what the literal writes (or must match), without its quotes and escapes
    std::size_t end =
        0;  ///< the index just past the closing quote, or the pattern's size when none closes it
    bool closed = false;  ///< whether a closing quote was found

    /// Reads the literal whose opening quote is pattern[open].
    static QuotedLiteral Scan(std::string_view pattern, std::size_t open, Backslash backslash);
};

}  // namespace engine
