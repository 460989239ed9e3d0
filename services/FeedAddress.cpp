#include "services/FeedAddress.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsSurroundingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The code point of the UTF-8 sequence at `at`, moving `at` past it; -1 for bytes that are not one (a stray
// continuation byte, a cut sequence, an over-long form, a surrogate or a value past U+10FFFF).
long NextCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    long value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (at >= text.size()) return -1;
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) return -1;
        value = (value << 6) | (next & 0x3F);
        ++at;
    }
    const long smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return -1;
    return value;
}

bool IsControl(long codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string FeedAddress::Refusal(const std::string& text) {
    if (text.size() > kMaxLength) return "it is longer than " + std::to_string(kMaxLength) + " bytes";
    std::size_t hostStart = 0;
    if (StartsWithNoCase(text, "http://"))
        hostStart = 7;
    else if (StartsWithNoCase(text, "https://"))
        hostStart = 8;
    else
        return "it is not an http:// or https:// address";
    for (std::size_t at = 0; at < text.size();) {
        const long codePoint = NextCodePoint(text, at);
        if (codePoint < 0) return "it is not UTF-8 text";
        if (IsControl(codePoint)) return "it holds a control character";
        if (codePoint == ' ') return "it holds a space";
    }
    if (hostStart >= text.size() || text[hostStart] == '/') return "it names no host";
    return {};
}

bool FeedAddress::IsWebAddress(const std::string& text) {
    return Refusal(text).empty();
}

std::string FeedAddress::FromBody(const std::string& body, std::string* reason) {
    const auto first = std::find_if_not(body.begin(), body.end(), IsSurroundingBlank);
    const auto last = std::find_if_not(body.rbegin(), body.rend(), IsSurroundingBlank).base();
    if (first >= last) {
        if (reason) *reason = "it is empty";
        return {};
    }
    std::string address(first, last);
    std::string refusal = Refusal(address);
    if (refusal.empty()) return address;
    if (reason) *reason = std::move(refusal);
    return {};
}
