#pragma once

#include <cstddef>
#include <string_view>

/// Reading UTF-8 text byte by byte, for the checks of what the game is handed (play scripts, feed
/// addresses) and for echoing it safely.
namespace engine::utf8 {

/// The code point of the well-formed UTF-8 sequence that starts at `at`, with its length in bytes in
/// `length`; -1 (and a length of 0) for bytes that are not one: a byte that cannot lead, a sequence cut
/// short by the end, a missing continuation byte, an over-long form, a surrogate or a value past U+10FFFF.
inline long Decode(std::string_view text, std::size_t at, std::size_t& length) {
    length = 0;
    if (at >= text.size()) return -1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    std::size_t size = 0;
    long value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        value = lead & 0x07;
    } else {
        return -1;
    }
    if (at + size > text.size()) return -1;
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return -1;
        value = (value << 6) | (next & 0x3F);
    }
    const long smallest = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return -1;
    length = size;
    return value;
}

/// True for the C0 controls, DEL and the C1 controls (U+0080 to U+009F), which some terminals obey.
inline bool IsControl(long codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace engine::utf8
