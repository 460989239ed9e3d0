#include "app/InputEcho.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/Utf8.h"

namespace app {

namespace {

// The length of the well-formed UTF-8 sequence at `i` that may be shown as it is, or 0: a byte that does not
// start one, or a C1 control (U+0080..U+009F), which some terminals obey.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    std::size_t length = 0;
    const long codePoint = engine::utf8::Decode(text, i, length);
    return codePoint < 0 || engine::utf8::IsControl(codePoint) ? 0 : length;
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
