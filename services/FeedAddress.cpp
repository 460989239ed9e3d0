#include "services/FeedAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Utf8.h"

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
        std::size_t length = 0;
        const long codePoint = engine::utf8::Decode(text, at, length);
        if (codePoint < 0) return "it is not UTF-8 text";
        at += length;
        if (engine::utf8::IsControl(codePoint)) return "it holds a control character";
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
