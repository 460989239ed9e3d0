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

bool IsBlankOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

bool IsSurroundingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

bool FeedAddress::IsWebAddress(const std::string& text) {
    if (text.size() > kMaxLength) return false;
    std::size_t hostStart = 0;
    if (StartsWithNoCase(text, "http://"))
        hostStart = 7;
    else if (StartsWithNoCase(text, "https://"))
        hostStart = 8;
    else
        return false;
    if (hostStart >= text.size() || text[hostStart] == '/') return false;
    return std::none_of(text.begin(), text.end(), IsBlankOrControl);
}

std::string FeedAddress::FromBody(const std::string& body) {
    const auto first = std::find_if_not(body.begin(), body.end(), IsSurroundingBlank);
    const auto last = std::find_if_not(body.rbegin(), body.rend(), IsSurroundingBlank).base();
    if (first >= last) return {};
    std::string address(first, last);
    return IsWebAddress(address) ? address : std::string();
}
