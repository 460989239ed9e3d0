/*
 * Turns strictly written moments and durations into clock values and registers the two verbs that
 * apply them. Parsing happens while the script is read, and the step captures the finished value,
 * so only a move beyond the calendar can still be refused when the line runs. Both steps then
 * write the clock's new reading to the transcript.
 */
#include "app/ClockActions.h"

#include <cctype>
#include <stdexcept>

#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/ScriptError.h"
#include "engine/Transcript.h"
#include "engine/time/Clock.h"

namespace app {

namespace {

// The quoted T is a literal character, and HH counts hours from 00 to 23.
constexpr const char* kMomentFormat = "yyyy-MM-dd'T'HH:mm:ss";
// More hours than the calendar holds: anything longer cannot be a move of the clock.
constexpr std::size_t kMaxHourDigits = 8;

// Refuses the empty text, signs and spaces, some of which std::stoll would accept. The cast is
// needed because std::isdigit is undefined for negative char values.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void WriteLine(const std::string& text) {
    engine::Transcript::Write("log", text);
}

}  // namespace

std::optional<engine::DateTime> ClockActions::ParseMoment(const std::string& text) {
    // Exactly the 19 characters of the form: the parser alone would also take one-digit fields.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Where the fields start: four digits for the year at 0, two for each of the others.
    for (std::size_t i : {0u, 5u, 8u, 11u, 14u, 17u}) {
        const std::size_t length = i == 0 ? 4 : 2;
        if (!AllDigits(text.substr(i, length))) return std::nullopt;
    }
    // The shape is right by now; this refuses impossible values such as month 13.
    return engine::DateTime::ParseExact(text, kMomentFormat, engine::CultureInfo::InvariantCulture());
}

std::optional<engine::TimeSpan> ClockActions::ParseDuration(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;
    const std::size_t first = body.find(':');
    // After the hours exactly six characters must follow, ":MM:SS". For "-1:30:00" the body is
    // "1:30:00", with first = 1 and a size of 7.
    if (first == std::string::npos || body.size() != first + 6 || body[first + 3] != ':') return std::nullopt;
    const std::string hours = body.substr(0, first);
    const std::string minutes = body.substr(first + 1, 2);
    const std::string seconds = body.substr(first + 4, 2);
    // The cap on the hours comes before std::stoll, which throws on numbers too long for it, and
    // keeps the product in ticks within 64 bits.
    if (!AllDigits(hours) || hours.size() > kMaxHourDigits || !AllDigits(minutes) || !AllDigits(seconds))
        return std::nullopt;
    const long long m = std::stoll(minutes);
    const long long s = std::stoll(seconds);
    if (m > 59 || s > 59) return std::nullopt;
    // The sign is applied to the whole sum, so "-0:00:30" is 30 seconds back although its hours
    // are zero.
    const long long ticks = ((std::stoll(hours) * 60 + m) * 60 + s) * engine::TimeSpan::TicksPerSecond;
    return engine::TimeSpan(negative ? -ticks : ticks);
}

void ClockActions::Register() {
    ScriptActions::Register("clock set", "YYYY-MM-DDTHH:MM:SS", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::optional<engine::DateTime> moment = ParseMoment(args.Text(0));
        if (!moment) args.Fail("'" + args.Text(0) + "' is not a date and time YYYY-MM-DDTHH:MM:SS");
        return [moment] {
            engine::Clock::SetNow(*moment);
            // Reports what the clock reads after the change, not the text of the script.
            WriteLine("clock set to " +
                      engine::Clock::Now().ToString("s", engine::CultureInfo::InvariantCulture()));
            return true;
        };
    });
    ScriptActions::Register("clock advance", "[-]H:MM:SS", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::optional<engine::TimeSpan> span = ParseDuration(args.Text(0));
        if (!span) args.Fail("'" + args.Text(0) + "' is not a duration [-]H:MM:SS");
        // Copied for the message, since the step runs after the arguments were read.
        const std::string text = args.Text(0);
        return [span, text] {
            try {
                engine::Clock::Advance(*span);
            } catch (const std::out_of_range&) {
                throw ScriptError::BadInput("clock advance " + text + " leaves the calendar");
            }
            WriteLine("clock now " +
                      engine::Clock::Now().ToString("s", engine::CultureInfo::InvariantCulture()));
            return true;
        };
    });
}

}  // namespace app
