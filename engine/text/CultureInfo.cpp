/*
 * Builds the three known cultures and holds the current one. Each known culture is made on first
 * use and stays unchanged, so references to it and pointers from Find remain valid while the
 * program runs. The current culture is a separate copy that starts as en-US. SetCurrentCulture
 * overwrites it in place, so a reference taken earlier from CurrentCulture shows the new values
 * after a switch.
 */
#include "engine/text/CultureInfo.h"

#include <cctype>

namespace engine {

namespace {

const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Fields not set here, such as groupSize and negativeSign, keep the defaults of the class.
// MakeEnUS starts from this result, so a change here reaches en-US too unless it is overridden
// there.
CultureInfo MakeInvariant() {
    CultureInfo c;
    c.name = "";
    c.decimalSeparator = ".";
    c.groupSeparator = ",";
    c.positiveInfinitySymbol = "Infinity";
    c.negativeInfinitySymbol = "-Infinity";
    c.dateSeparator = "/";
    c.timeSeparator = ":";
    c.shortDatePattern = "MM/dd/yyyy";
    c.longDatePattern = "dddd, dd MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.monthDayPattern = "MMMM dd";
    c.yearMonthPattern = "yyyy MMMM";
    c.amDesignator = "AM";
    c.pmDesignator = "PM";
    c.monthNames = kEnglishMonths;
    c.abbreviatedMonthNames = kEnglishMonthsShort;
    c.dayNames = kEnglishDays;
    c.abbreviatedDayNames = kEnglishDaysShort;
    return c;
}

// Only the differences from the invariant culture are listed; separators, AM/PM and the English
// names carry over.
CultureInfo MakeEnUS() {
    CultureInfo c = MakeInvariant();
    c.name = "en-US";
    c.positiveInfinitySymbol = "\u221E";
    c.negativeInfinitySymbol = "-\u221E";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

// Starts from a blank culture, not the invariant one, so a new field without a default needs its
// own line here or it stays empty.
CultureInfo MakeDeDE() {
    CultureInfo c;
    c.name = "de-DE";
    c.decimalSeparator = ",";
    c.groupSeparator = ".";
    c.positiveInfinitySymbol = "\u221E";
    c.negativeInfinitySymbol = "-\u221E";
    // The patterns below write their dots literally; this value matters for a pattern that
    // contains '/'.
    c.dateSeparator = ".";
    c.timeSeparator = ":";
    c.shortDatePattern = "dd.MM.yyyy";
    c.longDatePattern = "dddd, d. MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.monthDayPattern = "d. MMMM";
    c.yearMonthPattern = "MMMM yyyy";
    // Both designators are empty, and the time patterns above use the 24-hour form without "tt".
    c.amDesignator = "";
    c.pmDesignator = "";
    c.monthNames = {"Januar", "Februar", "M\u00E4rz", "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "M\u00E4r", "Apr", "Mai", "Jun",
                               "Jul", "Aug", "Sep",      "Okt", "Nov", "Dez"};
    c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return c;
}

// A function-local static, so the first caller constructs it, and EnUS() is built before it is
// copied.
CultureInfo& Current() {
    static CultureInfo current = CultureInfo::EnUS();
    return current;
}

}  // namespace

const CultureInfo& CultureInfo::CurrentCulture() {
    return Current();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    // Copied first: culture may be the current one itself.
    CultureInfo copy = culture;
    // Assigns into the same object, so its address does not change.
    Current() = std::move(copy);
}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant = MakeInvariant();
    return invariant;
}

const CultureInfo& CultureInfo::EnUS() {
    static const CultureInfo enUS = MakeEnUS();
    return enUS;
}

const CultureInfo& CultureInfo::DeDE() {
    static const CultureInfo deDE = MakeDeDE();
    return deDE;
}

// Searches the built-in cultures alone: a custom culture made current through SetCurrentCulture is
// not found by its name.
const CultureInfo* CultureInfo::Find(std::string_view name) {
    // Culture names are matched without regard to case, as "en-us" and "en-US" name the same culture.
    auto sameName = [name](const std::string& candidate) {
        // Equal lengths keep the index below valid for both strings, and a mere prefix such as
        // "en" does not match "en-US".
        if (candidate.size() != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            // std::tolower is undefined for negative values other than EOF, which a plain char may
            // hold, hence the casts.
            if (std::tolower(static_cast<unsigned char>(candidate[i])) !=
                std::tolower(static_cast<unsigned char>(name[i])))
                return false;
        }
        return true;
    };
    for (const CultureInfo* culture : {&InvariantCulture(), &EnUS(), &DeDE()}) {
        if (sameName(culture->name)) return culture;
    }
    return nullptr;
}

void CultureInfo::Reset() {
    SetCurrentCulture(EnUS());
}

}  // namespace engine
