// Quoted literals of number, date and duration patterns: one scanner, the backslash rule of each kind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/text/CultureInfo.h"
#include "engine/text/QuotedLiteral.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

using engine::QuotedLiteral;

namespace {

TEST(QuotedLiteral, ABackslashIsPlainOrAnEscapeAndAnOpenLiteralRunsToTheEnd) {
    using Backslash = QuotedLiteral::Backslash;
    struct Case {
        const char* pattern;
        std::size_t open;
        Backslash backslash;
        const char* text;
        std::size_t end;
        bool closed;
    };
    const Case cases[] = {
        {"0'ab'0", 1, Backslash::Plain, "ab", 5, true},
        {"\"a'b\"", 0, Backslash::Plain, "a'b", 5, true},  // the other quote is plain text
        {"'a\\'b'", 0, Backslash::Plain, "a\\", 4, true},
        {"'a\\'b'", 0, Backslash::Escapes, "a'b", 6, true},
        {"'a\\\\'", 0, Backslash::Escapes, "a\\", 5, true},
        {"''", 0, Backslash::Escapes, "", 2, true},
        {"x'open", 1, Backslash::Plain, "open", 6, false},
        {"'open\\", 0, Backslash::Escapes, "open\\", 6, false},  // a last backslash stands for itself
    };
    for (const Case& c : cases) {
        const QuotedLiteral literal = QuotedLiteral::Scan(c.pattern, c.open, c.backslash);
        EXPECT_EQ(literal.text, c.text) << c.pattern;
        EXPECT_EQ(literal.end, c.end) << c.pattern;
        EXPECT_EQ(literal.closed, c.closed) << c.pattern;
    }
}

TEST(QuotedLiteral, EachPatternKindReadsItsLiteralsByItsOwnRule) {
    const engine::CultureInfo& en = engine::CultureInfo::EnUS();
    // Numbers: a backslash between quotes is itself, and an open quote runs to the end.
    EXPECT_EQ(engine::FormatNumber(5, "'a\\b'0", en), "a\\b5");
    EXPECT_EQ(engine::FormatNumber(5, "0' pts", en), "5 pts");
    EXPECT_EQ(engine::FormatNumber(-5, "0;'(;)'0", en), "(;)5");  // a quoted ';' starts no section
    // Dates: a backslash between quotes escapes, so a quote can be written; an open quote is malformed.
    const engine::DateTime when(2026, 12, 26, 7, 5, 3);
    EXPECT_EQ(when.ToString("h 'o\\'clock'", en), "7 o'clock");
    EXPECT_THROW(when.ToString("h 'o\\'clock", en), std::invalid_argument);
    EXPECT_EQ(engine::DateTime::ParseExact("2026 7 o'clock", "yyyy h 'o\\'clock'", en),
              engine::DateTime(2026, 1, 1, 7, 0, 0));
    EXPECT_EQ(engine::DateTime::ParseExact("2026 7 o'clock", "yyyy h 'o\\'clock", en), std::nullopt);
    // Durations: a backslash between quotes is itself; an open quote is malformed.
    const engine::TimeSpan span(0, 2, 3, 4);
    EXPECT_EQ(span.ToString("hh'\\'mm"), "02\\03");
    EXPECT_THROW(span.ToString("hh'h"), std::invalid_argument);
}

}  // namespace
