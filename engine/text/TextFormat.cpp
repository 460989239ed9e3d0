#include "engine/text/TextFormat.h"

#include <stdexcept>

#include "engine/text/NumberFormat.h"

namespace engine {

namespace {

// Width of a text in code points, for alignment of UTF-8 texts.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

[[noreturn]] void BadComposite(std::string_view composite, std::size_t at, const std::string& why) {
    throw std::invalid_argument("composite text \"" + std::string(composite) + "\" at " + std::to_string(at) +
                                ": " + why);
}

}  // namespace

std::string TextFormat::Integer(long long value, int bits, std::string_view format,
                                const CultureInfo& culture) {
    // Through unsigned so that the most negative value has a magnitude too.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return NumberFormat::Integer(value < 0, magnitude, bits, format, culture);
}

std::string TextFormat::Unsigned(unsigned long long value, int bits, std::string_view format,
                                 const CultureInfo& culture) {
    return NumberFormat::Integer(false, value, bits, format, culture);
}

std::string TextFormat::Real(double value, bool isFloat, std::string_view format,
                             const CultureInfo& culture) {
    return NumberFormat::Real(value, isFloat, format, culture);
}

std::string TextFormat::Arg::Render(std::string_view format, const CultureInfo& culture) const {
    switch (kind_) {
        case Kind::Integer:
            return Integer(static_cast<long long>(integer_), bits_, format, culture);
        case Kind::Unsigned:
            return Unsigned(integer_, bits_, format, culture);
        case Kind::Bool:
            return integer_ != 0 ? "True" : "False";
        case Kind::Float:
            return Real(real_, true, format, culture);
        case Kind::Double:
            return Real(real_, false, format, culture);
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

std::string TextFormat::Composite(const CultureInfo& culture, std::string_view composite,
                                  const std::vector<Arg>& args) {
    std::string out;
    const std::size_t n = composite.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < n && composite[i] == ' ') ++i;
    };
    auto readNumber = [&](const char* what) {
        if (i >= n || composite[i] < '0' || composite[i] > '9')
            BadComposite(composite, i, std::string("expected ") + what);
        long long value = 0;
        while (i < n && composite[i] >= '0' && composite[i] <= '9') {
            value = value * 10 + (composite[i++] - '0');
            if (value > 1000000) BadComposite(composite, i, std::string(what) + " too large");
        }
        return static_cast<int>(value);
    };
    while (i < n) {
        const char ch = composite[i];
        if (ch == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadComposite(composite, i, "unmatched '}' (write \"}}\" for a brace)");
        }
        if (ch != '{') {
            out.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        // Blanks may follow the index but not precede it: "{ 0}" is malformed, as in the original runtime.
        const int index = readNumber("an argument index");
        skipSpaces();
        int alignment = 0;
        if (i < n && composite[i] == ',') {
            ++i;
            skipSpaces();
            const bool left = i < n && composite[i] == '-';
            if (left) ++i;
            alignment = readNumber("an alignment");
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view itemFormat;
        if (i < n && composite[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && composite[i] != '}') {
                if (composite[i] == '{') BadComposite(composite, i, "'{' inside a format item");
                ++i;
            }
            itemFormat = composite.substr(start, i - start);
        }
        if (i >= n || composite[i] != '}') BadComposite(composite, i, "format item not closed with '}'");
        ++i;
        if (index >= static_cast<int>(args.size())) {
            BadComposite(
                composite, i,
                "index " + std::to_string(index) + " but " + std::to_string(args.size()) + " argument(s)");
        }
        std::string text = args[index].Render(itemFormat, culture);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CodePoints(text);
        if (length < width) {
            const std::string padding(width - length, ' ');
            text = alignment < 0 ? text + padding : padding + text;
        }
        out += text;
    }
    return out;
}

std::string ToText(float value) {
    return TextFormat::Real(value, true, "", CultureInfo::CurrentCulture());
}

std::string ToText(double value) {
    return TextFormat::Real(value, false, "", CultureInfo::CurrentCulture());
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
    return TextFormat::Real(value, false, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
    return TextFormat::Real(value, true, format, culture);
}

}  // namespace engine
