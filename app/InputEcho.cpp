#include "app/InputEcho.h"

#include <fmt/format.h>

#include <cmath>

#include "app/Utf8.h"

namespace app {

namespace {

// The length of the well-formed UTF-8 sequence at `i`, or 0 when the byte there does not start one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length < 2) return 0;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const unsigned char second = static_cast<unsigned char>(text[i + 1]);
    // Overlong forms, surrogates and code points past U+10FFFF are not text either.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f))
        return 0;
    // U+0080..U+009F are the C1 controls, which some terminals obey.
    if (lead == 0xc2 && second < 0xa0) return 0;
    return length;
}

}  // namespace

std::string InputEcho::Text(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (shown >= limit) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += fmt::format("\\x{:02x}", c);
            ++i;
        }
        ++shown;
    }
    return out;
}

std::string InputEcho::Number(double value) {
    // Whole numbers of a readable size in full (10000000, not 1e+07); anything else in six digits at most.
    if (std::abs(value) < 1e12 && value == std::trunc(value)) return fmt::format("{:.0f}", value);
    return fmt::format("{:.6g}", value);
}

}  // namespace app
