#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/CultureInfo.h"

namespace engine {

/// Number and composite texts as the game's original runtime writes them, in a given culture.
///
/// Numbers (NumberFormat, CustomNumberFormat): standard specifiers N, F, D, G, R, E, X (a letter and an
/// optional precision, "n0", "F2", "D2"; D and X for integers only, R for floating-point values only) and
/// custom patterns of '0', '#', '.', ',', '%', quoted literals and '\' escapes, with up to three
/// ';'-separated sections (positive; negative; zero). Rounding is half away from zero on the exact decimal
/// value of the binary number; custom patterns first round a double to 15 significant digits (a float to
/// 7), as the runtime does. A negative floating-point value keeps its sign even when it rounds to zero; an
/// unsigned value is never negative.
/// Composite texts: "{index[,alignment][:format]}" items, "{{" and "}}" for literal braces.
class TextFormat {
public:
    /// One argument of a composite text; holds a view of text arguments, so it lives only for the call.
    class Arg {
    public:
        template <std::integral T>
        requires(!std::same_as<T, bool>) Arg(T value)
            : kind_(std::is_signed_v<T> ? Kind::Integer : Kind::Unsigned),
              integer_(static_cast<unsigned long long>(value)),
              bits_(sizeof(T) * 8) {}
        Arg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
        Arg(float value) : kind_(Kind::Float), real_(value) {}
        Arg(double value) : kind_(Kind::Double), real_(value) {}
        Arg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
        Arg(std::string_view value) : kind_(Kind::Text), text_(value) {}
        Arg(const std::string& value) : kind_(Kind::Text), text_(value) {}

        /// The argument written with a format item's format (empty: the default text) in culture.
        std::string Render(std::string_view format, const CultureInfo& culture) const;

    private:
        enum class Kind { Integer, Unsigned, Bool, Float, Double, Text };
        Kind kind_;
        unsigned long long integer_ = 0;  // an Integer's two's complement bits, an Unsigned's value
        int bits_ = 64;
        double real_ = 0.0;
        std::string_view text_;
    };

    /// Composite formatting over already converted arguments; throws std::invalid_argument when malformed.
    static std::string Composite(const CultureInfo& culture, std::string_view composite,
                                 const std::vector<Arg>& args);
    /// A signed integer of the given width (for X and two's complement) with a number format.
    static std::string Integer(long long value, int bits, std::string_view format,
                               const CultureInfo& culture);
    /// An unsigned integer of the given width with a number format: never negative, whatever its top bit.
    static std::string Unsigned(unsigned long long value, int bits, std::string_view format,
                                const CultureInfo& culture);
    /// A double or float (isFloat: shortest texts and custom pre-rounding of a float) with a number format.
    static std::string Real(double value, bool isFloat, std::string_view format, const CultureInfo& culture);
};

/// An integer with a standard or custom number format; throws std::invalid_argument for a bad specifier.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string
    FormatNumber(T value, std::string_view format,
                 const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    if constexpr (std::is_signed_v<T>) {
        return TextFormat::Integer(static_cast<long long>(value), sizeof(T) * 8, format, culture);
    } else {
        return TextFormat::Unsigned(static_cast<unsigned long long>(value), sizeof(T) * 8, format, culture);
    }
}
/// A double with a standard or custom number format; throws std::invalid_argument for a bad specifier.
std::string FormatNumber(double value, std::string_view format,
                         const CultureInfo& culture = CultureInfo::CurrentCulture());
/// A float with a standard or custom number format; throws std::invalid_argument for a bad specifier.
std::string FormatNumber(float value, std::string_view format,
                         const CultureInfo& culture = CultureInfo::CurrentCulture());

/// Plain decimal text of an integer in the current culture.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value) {
    return FormatNumber(value, "", CultureInfo::CurrentCulture());
}
/// Shortest text that reads back as the same float ("1.5", "0.1", "1E+07"), current culture's separator.
std::string ToText(float value);
/// Shortest text that reads back as the same double ("1E+15" from 15 digits on), current culture's separator.
std::string ToText(double value);
/// "True" or "False".
std::string ToText(bool value);

/// Composite text in the current culture: Format("{0:n0} coins", 1234) gives "1,234 coins".
/// Throws std::invalid_argument for a malformed item or an index without an argument.
template <typename... Args>
std::string Format(std::string_view composite, const Args&... args) {
    return TextFormat::Composite(CultureInfo::CurrentCulture(), composite, {TextFormat::Arg(args)...});
}
/// Composite text in the given culture.
template <typename... Args>
std::string Format(const CultureInfo& culture, std::string_view composite, const Args&... args) {
    return TextFormat::Composite(culture, composite, {TextFormat::Arg(args)...});
}

}  // namespace engine
