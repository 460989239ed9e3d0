#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// How numbers and dates are written in one culture: separators, patterns and names.
/// Patterns use the custom date format letters (d M y H h m s f t); '/' and ':' stand for the culture's
/// date and time separators.
class CultureInfo {
public:
    std::string name;                    ///< "en-US", "de-DE", "" for the invariant culture
    std::string decimalSeparator;        ///< between whole and fraction digits
    std::string groupSeparator;          ///< between groups of whole digits
    int groupSize = 3;                   ///< digits per group
    std::string negativeSign = "-";      ///< before negative numbers
    std::string nanSymbol = "NaN";       ///< text of a not-a-number
    std::string positiveInfinitySymbol;  ///< text of +infinity
    std::string negativeInfinitySymbol;  ///< text of -infinity
    int numberDecimalDigits = 2;         ///< decimals of "N" and "F" without a precision

    std::string dateSeparator;                          ///< what '/' in a date pattern writes
    std::string timeSeparator;                          ///< what ':' in a date pattern writes
    std::string shortDatePattern;                       ///< "d"
    std::string longDatePattern;                        ///< "D"
    std::string shortTimePattern;                       ///< "t"
    std::string longTimePattern;                        ///< "T"
    std::string monthDayPattern;                        ///< "M"
    std::string yearMonthPattern;                       ///< "Y"
    std::string amDesignator;                           ///< "tt" before noon (may be empty)
    std::string pmDesignator;                           ///< "tt" from noon (may be empty)
    std::array<std::string, 12> monthNames;             ///< "MMMM", January first
    std::array<std::string, 12> abbreviatedMonthNames;  ///< "MMM"
    std::array<std::string, 7> dayNames;                ///< "dddd", Sunday first
    std::array<std::string, 7> abbreviatedDayNames;     ///< "ddd"

    /// The general date-time pattern "G": short date, a blank, long time.
    std::string GeneralPattern() const { return shortDatePattern + " " + longTimePattern; }

    /// The culture the game's texts use now (en-US until changed).
    static const CultureInfo& CurrentCulture();
    /// Makes a copy of culture the current one.
    static void SetCurrentCulture(const CultureInfo& culture);
    /// Culture-independent texts, for stored and exchanged values.
    static const CultureInfo& InvariantCulture();
    /// English (United States).
    static const CultureInfo& EnUS();
    /// German (Germany).
    static const CultureInfo& DeDE();
    /// One of the known cultures by name, any case ("" is the invariant one); null when unknown.
    static const CultureInfo* Find(std::string_view name);
    /// Makes en-US current again.
    static void Reset();
};

}  // namespace engine
