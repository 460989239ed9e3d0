#include "engine/text/QuotedLiteral.h"

namespace engine {

QuotedLiteral QuotedLiteral::Scan(std::string_view pattern, std::size_t open, Backslash backslash) {
    QuotedLiteral literal;
    const char quote = pattern[open];
    std::size_t k = open + 1;
    for (; k < pattern.size() && pattern[k] != quote; ++k) {
        // An escaping '\' as the last character stands for itself, and the literal is left open.
        if (backslash == Backslash::Escapes && pattern[k] == '\\' && k + 1 < pattern.size()) ++k;
        literal.text += pattern[k];
    }
    literal.closed = k < pattern.size();
    literal.end = literal.closed ? k + 1 : pattern.size();
    return literal;
}

}  // namespace engine
