#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"
#include "engine/time/DateTime.h"

namespace engine {

/// Reads a date and time text against one custom pattern, as the game's original runtime does: letter runs
/// take their numbers or names, separators and literals must match, and the parts read must make a date of
/// the calendar. Lenient reading (DateTime::Parse) takes one or two digits where a pattern asks for two, and
/// one to four for a year of three or more letters.
class DateTimeParser {
public:
    /// A reader of text in culture; it reads once.
    DateTimeParser(std::string_view text, const CultureInfo& culture, bool lenient);

    /// The moment, when the whole text matches pattern; std::nullopt otherwise.
    std::optional<DateTime> Read(std::string_view pattern);

    /// The forms DateTime::Parse reads: the culture's general text, its short date with a short time (24-hour
    /// or with a designator, with or without seconds), its short date alone, and the invariant sortable and
    /// round-trip forms; surrounding blanks are ignored.
    static std::optional<DateTime> Parse(std::string_view text, const CultureInfo& culture);
    /// Text that matches format (a standard letter or a custom pattern) exactly; std::nullopt otherwise.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const CultureInfo& culture);

private:
    std::string_view Rest() const { return text_.substr(pos_); }
    // A two-digit year within the century window that ends at 2049.
    static int FourDigitYear(int twoDigits);
    // Reads least..most decimal digits; "least" 0 makes the number optional.
    bool Digits(int least, int most, int& value, int& digits);
    // One letter takes one or two digits, two letters exactly two (either, when lenient).
    bool Number(int count, int& target);
    // The same field twice in a pattern must agree.
    static bool SetOnce(int& target, int value);
    template <std::size_t N>
    bool Name(const std::array<std::string, N>& names, int& target, int base);
    bool Designator(bool firstLetterOnly);
    void Offset();
    bool Literal(std::string_view literal);
    std::optional<DateTime> Build() const;

    std::string_view text_;
    const CultureInfo& culture_;
    bool lenient_;
    std::size_t pos_ = 0;
    int year_ = -1, month_ = -1, day_ = -1, hour_ = -1, minute_ = -1, second_ = -1;
    int fraction_ = 0;
    int dayOfWeek_ = -1;
    int afternoon_ = -1;
    bool twelveHour_ = false;
};

}  // namespace engine
