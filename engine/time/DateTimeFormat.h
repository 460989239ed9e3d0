#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"
#include "engine/time/DateTime.h"

namespace engine {

/// Date and time texts as the game's original runtime writes them: the one-letter standard formats stand for
/// custom patterns of the culture (or of the invariant culture, for the sortable and round-trip forms), and
/// a custom pattern is written letter run by letter run.
class DateTimeFormat {
public:
    /// A custom pattern and the culture it is written or read in.
    struct Expanded {
        std::string pattern;
        const CultureInfo* culture;
    };

    /// The custom pattern that format stands for: a standard letter's pattern, the general pattern "G" for
    /// an empty format, any longer format as it is. Throws std::invalid_argument for an unknown letter.
    static Expanded Expand(std::string_view format, const CultureInfo& culture);
    /// The moment written with a custom pattern (yyyy MM dd HH hh mm ss fff tt ddd MMMM ..., quotes and '\'
    /// for literals, '/' and ':' for the culture's separators); throws std::invalid_argument when malformed.
    static std::string Write(const DateTime& when, std::string_view pattern, const CultureInfo& c);

    /// How often the character at pos repeats from there on ("yyyy" is one run of four).
    static int RepeatCount(std::string_view format, std::size_t pos);
};

}  // namespace engine
