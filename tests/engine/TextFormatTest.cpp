/*
 * Compares the texts that numbers, booleans and strings turn into with expected strings written
 * out by hand. Most number tests are tables: a row holds a value, a format and its text under
 * en-US and de-DE, and a loop passes each culture explicitly. Calls that pass no culture follow
 * the current one, which is shared static state, so the fixture resets it around every test. The
 * later tests cover the composite syntax, the inputs that must throw std::invalid_argument, and
 * how the current culture is set, copied and reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/CultureInfo.h"
#include "engine/text/TextFormat.h"

using engine::CultureInfo;
using engine::Format;
using engine::FormatNumber;
using engine::ToText;

namespace {

// Every test starts and ends in en-US, whatever a failing one left behind.
class TextFormatTest : public ::testing::Test {
protected:
    void SetUp() override { CultureInfo::Reset(); }
    void TearDown() override { CultureInfo::Reset(); }
};

// Returns a reference, not a copy: the last test compares the address of this object with what
// CultureInfo::Find returns.
const CultureInfo& En() {
    return CultureInfo::EnUS();
}
const CultureInfo& De() {
    return CultureInfo::DeDE();
}

}  // namespace

TEST_F(TextFormatTest, IntegerPatternsInBothCultures) {
    struct Case {
        long long value;
        const char* format;
        const char* en;
        const char* de;
    };
    // Rows worth tracing: in "#,##0,K" the comma after the last placeholder divides by 1000, so
    // 1500 becomes 1.5 and rounds to 2. In "#;(#);zero" the sections serve positive, negative and
    // zero values, and the negative one writes no minus of its own. In the last row the quoted #
    // and the escaped % are plain text, so 5 is not multiplied by 100. G3 allows three digits, too
    // few for 12345, hence the exponent.
    const std::vector<Case> cases = {
        {1234567, "n0", "1,234,567", "1.234.567"},
        {-1234, "n0", "-1,234", "-1.234"},
        {12, "n0", "12", "12"},
        {1234, "N", "1,234.00", "1.234,00"},
        // "#,#" writes nothing at all for zero.
        {0, "#,#", "", ""},
        {7, "#,#", "7", "7"},
        {1234, "#,#", "1,234", "1.234"},
        {20000, "#,#", "20,000", "20.000"},
        {-1234567, "#,#", "-1,234,567", "-1.234.567"},
        // "0,0": at least two digits.
        {0, "0,0", "00", "00"},
        {5, "0,0", "05", "05"},
        {1234, "0,0", "1,234", "1.234"},
        {160000, "0,0", "160,000", "160.000"},
        {7, "D1", "7", "7"},
        {7, "D2", "07", "07"},
        {-7, "D2", "-07", "-07"},
        {123, "D2", "123", "123"},
        {255, "X", "FF", "FF"},
        {12345, "G3", "1.23E+04", "1,23E+04"},
        {1500, "#,##0,K", "2K", "2K"},
        {-12, "#;(#);zero", "(12)", "(12)"},
        {0, "#;(#);zero", "zero", "zero"},
        {5, "'#'0\\%", "#5%", "#5%"},
    };
    for (const Case& c : cases) {
        // The message prints the value and format because all rows fail at this same source line.
        EXPECT_EQ(FormatNumber(c.value, c.format, En()), c.en) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, De()), c.de) << c.value << " " << c.format;
    }
    // The magnitude, 9223372036854775808, does not fit in a long long, so a formatter that simply
    // negates the value would overflow. With no culture passed, the commas come from the current
    // one.
    EXPECT_EQ(FormatNumber(std::numeric_limits<long long>::min(), "n0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");  // an int is 32 bits wide
}

// The original runtime's answers, written out by hand: an unsigned value past the signed range stays positive
// in every format.
TEST_F(TextFormatTest, UnsignedValuesAboveTheSignedRangeAreWrittenAsTheRuntimeWritesThem) {
    // 2^64 - 1; read as a signed number of the same width it would be -1.
    constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    constexpr unsigned long long kTop =
        9223372036854775808ull;  // 2^63, the first value past the signed range
    struct Case {
        unsigned long long value;
        const char* format;
        const char* en;
        const char* de;
    };
    // The value kMax has 20 digits, so D5 adds nothing and D22 puts two zeros in front. The
    // exponent has at least two digits under G (E+19) but three under E (E+018).
    const std::vector<Case> cases = {
        {kMax, "", "18446744073709551615", "18446744073709551615"},
        {kMax, "D5", "18446744073709551615", "18446744073709551615"},
        {kMax, "D22", "0018446744073709551615", "0018446744073709551615"},
        {kMax, "N0", "18,446,744,073,709,551,615", "18.446.744.073.709.551.615"},
        {kMax, "G3", "1.84E+19", "1,84E+19"},
        {kMax, "X", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
        {kMax, "#,#", "18,446,744,073,709,551,615", "18.446.744.073.709.551.615"},
        {kTop, "", "9223372036854775808", "9223372036854775808"},
        {kTop, "E2", "9.22E+018", "9,22E+018"},
        {kTop, "0,0", "9,223,372,036,854,775,808", "9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, En()), c.en) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, De()), c.de) << c.value << " " << c.format;
    }
    EXPECT_EQ(ToText(kMax), "18446744073709551615");
    // Here the values pass through Format's argument handling, which must keep them unsigned too.
    // The lower-case x gives lower-case digits, and 2^63 in hexadecimal is an 8 followed by
    // fifteen zeros.
    EXPECT_EQ(Format("{0} / {1:n0} / {2:x}", kMax, kTop, kTop),
              "18446744073709551615 / 9,223,372,036,854,775,808 / 8000000000000000");
    // Narrower unsigned types were right all along, and stay so.
    EXPECT_EQ(ToText(std::numeric_limits<unsigned int>::max()), "4294967295");
    // An unsigned char is written as a number, not as a character.
    EXPECT_EQ(Format("{0:X}", static_cast<unsigned char>(255)), "FF");
}

TEST_F(TextFormatTest, RealNumbersRoundHalfAwayOnTheExactBinaryValue) {
    struct Case {
        double value;
        const char* format;
        const char* en;
        const char* de;
    };
    // F, N and E round the exact binary value, with true halves going away from zero: 2.5 gives 3
    // and -2.5 gives -3. A custom pattern first cuts the value to 15 digits, which turns
    // 2.67499999... back into 2.675, so "0.00" gives 2.68 where F2 gives 2.67. With "#,#", -0.4
    // rounds to zero and leaves no text, not even a minus. In "0.0e-0" the exponent sign appears
    // for negative exponents, with one digit as the minimum.
    const std::vector<Case> cases = {
        {1.5, "F2", "1.50", "1,50"},
        {2.5, "F0", "3", "3"},
        {-2.5, "F0", "-3", "-3"},
        {2.5, "n0", "3", "3"},
        {0.125, "F2", "0.13", "0,13"},    // exactly representable: a true half
        {2.675, "F2", "2.67", "2,67"},    // really 2.67499999...
        {1.005, "F2", "1.00", "1,00"},    // really 1.00499999...
        {999.5, "n0", "1,000", "1.000"},  // the carry adds a group
        {1234567.891, "N", "1,234,567.89", "1.234.567,89"},
        {1234.5, "0,0", "1,235", "1.235"},
        {0.5, "0.00", "0.50", "0,50"},
        {0.05, "#.##", ".05", ",05"},
        // Custom patterns see 15 significant digits first, so 2.675 rounds up there.
        {2.675, "0.00", "2.68", "2,68"},
        {0.256, "0%", "26%", "26%"},
        {-0.4, "#,#", "", ""},
        {123456.0, "G5", "1.2346E+05", "1,2346E+05"},
        {1234.5678, "E2", "1.23E+003", "1,23E+003"},
        // Exponent parts of custom patterns: the placeholders take the leading digits.
        {1234.5, "0.00E+00", "1.23E+03", "1,23E+03"},
        {0.00012, "0.0e-0", "1.2e-4", "1,2e-4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, En()), c.en) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, De()), c.de) << c.value << " " << c.format;
    }
    // A float keeps the exact value of the float, and custom patterns see 7 of its digits.
    EXPECT_EQ(FormatNumber(2.675f, "F2"), "2.67");
    EXPECT_EQ(FormatNumber(1234.5f, "0,0"), "1,235");
    // The $ has no meaning in a pattern and is copied as it stands.
    EXPECT_EQ(FormatNumber(2.5f * 1000.0f, "0,0$"), "2,500$");
    EXPECT_EQ(FormatNumber(std::nan(""), "F2"), "NaN");
}

TEST_F(TextFormatTest, ShortestRoundTripTexts) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Each text is the shortest that reads back as the same float, so a third needs eight digits.
    // Length alone does not decide on the exponent: 1e7f and 16777216.0f both have eight digits
    // before the point, yet only the round one takes it. Negative zero keeps its sign.
    const std::vector<FloatCase> floats = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {123456789.0f, "1.2345679E+08"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1.0f / 3.0f, "0.33333334"},
        {-0.0f, "-0"},
        {0.0f, "0"},
        {-42.25f, "-42.25"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const FloatCase& c : floats) EXPECT_EQ(ToText(c.value), c.text) << c.text;

    // The sum is not the double nearest to 0.3, and it takes 17 digits to tell the two apart.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToText(1e14), "100000000000000");
    // The plain form of a round double ends here: 1e14 is still written out with its 15 digits.
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(123456789012345680.0), "1.2345678901234568E+17");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "\u221E");
    EXPECT_EQ(ToText(std::nanf("")), "NaN");
    EXPECT_EQ(ToText(-42), "-42");
    EXPECT_EQ(ToText(1234567), "1234567");  // no grouping in the plain text
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");

    // ToText is given no culture in these calls, so this is what turns the point into a comma.
    CultureInfo::SetCurrentCulture(De());
    EXPECT_EQ(ToText(1.5f), "1,5");
    EXPECT_EQ(ToText(1e-5), "1E-05");
}

TEST_F(TextFormatTest, CompositeTexts) {
    EXPECT_EQ(Format("{0} coins", 7), "7 coins");
    // The third item formats zero with "#,#" and adds nothing, so the text ends in the space after
    // the slash.
    EXPECT_EQ(Format("{0:n0} / {1:0,0} / {2:#,#}", 3000, 5, 0), "3,000 / 05 / ");
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
    // The doubled braces stand for single literal ones; the innermost pair is the item.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // A positive width pads on the left and a negative one on the right, here both to four
    // characters.
    EXPECT_EQ(Format("[{0,4}|{1,-4}]", 12, "ab"), "[  12|ab  ]");
    // 2.25 is exact in binary, a true half at one decimal, so F1 rounds it away from zero to 2.3.
    EXPECT_EQ(Format("{0} {1} {2:F1}", true, 1.5f, 2.25), "True 1.5 2.3");
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Format("no items"), "no items");
    // A culture passed first serves this call only, while the current one stays en-US.
    EXPECT_EQ(Format(De(), "{0:n0}", 1234567), "1.234.567");

    CultureInfo::SetCurrentCulture(De());
    EXPECT_EQ(Format("{0:n0} / {1:0,0} / {2}", 1234567, 1234, 0.5), "1.234.567 / 1.234 / 0,5");
    CultureInfo::Reset();
    EXPECT_EQ(Format("{0:n0}", 1234567), "1,234,567");
}

TEST_F(TextFormatTest, MalformedTextsThrowWithTheReason) {
    // Only one argument is passed, so "{1}" is just past the end. The others break the syntax: an
    // unclosed item, a missing or non-numeric index, a lone closing brace, an opening brace inside
    // a format, and a width that is empty or only a minus.
    const std::vector<const char*> composites = {"{1}", "{0", "{}", "{a}", "a}b", "{0:x{}", "{0,}", "{0,-}"};
    for (const char* composite : composites) {
        EXPECT_THROW(Format(composite, 1), std::invalid_argument) << composite;
    }
    // EXPECT_THROW checks the type alone, so the exception is caught by hand to see that its
    // message names the bad index.
    try {
        Format("Level {2}", 1, 2);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("index 2"), std::string::npos) << e.what();
    }
    EXPECT_THROW(FormatNumber(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(5, "Q"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(5, "F5000"), std::invalid_argument);
}

// The runtime refuses the round-trip format for integers, as it refuses D and X for floating-point values.
TEST_F(TextFormatTest, RoundTripIsForFloatingPointValuesOnly) {
    // The loop variable is a std::string so that the composite text below can be joined with +,
    // which two string literals do not allow.
    for (const std::string format : {"R", "r", "R5"}) {
        EXPECT_THROW(FormatNumber(5, format), std::invalid_argument) << format;
        EXPECT_THROW(FormatNumber(-5LL, format), std::invalid_argument) << format;
        EXPECT_THROW(FormatNumber(std::numeric_limits<unsigned long long>::max(), format),
                     std::invalid_argument)
            << format;
        EXPECT_THROW(Format("{0:" + format + "}", 5), std::invalid_argument) << format;
    }
    try {
        FormatNumber(5, "R");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"R\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(FormatNumber(1.5, "R"), "1.5");
    EXPECT_EQ(FormatNumber(0.1f, "R", De()), "0,1");
    // The case of the format letter carries over to the exponent: "r" writes e+15 where ToText
    // writes E+15.
    EXPECT_EQ(FormatNumber(1e15, "r"), "1e+15");
    EXPECT_EQ(Format("{0:R}", 0.1 + 0.2), "0.30000000000000004");
}

TEST_F(TextFormatTest, CurrentCultureIsACopyAndResetGoesBackToEnUS) {
    EXPECT_EQ(CultureInfo::CurrentCulture().name, "en-US");
    CultureInfo custom = De();
    custom.groupSeparator = "'";
    CultureInfo::SetCurrentCulture(custom);
    // Changing the local object after it was set must not reach the current culture, so the
    // apostrophe is still expected below.
    custom.groupSeparator = "?";
    EXPECT_EQ(FormatNumber(1234, "n0"), "1'234");
    CultureInfo::SetCurrentCulture(CultureInfo::CurrentCulture());  // self-assignment is harmless
    EXPECT_EQ(FormatNumber(1234, "n0"), "1'234");
    CultureInfo::Reset();
    EXPECT_EQ(FormatNumber(1234, "n0"), "1,234");
    EXPECT_EQ(CultureInfo::Find("de-DE"), &De());
    // The lookup ignores case, and an unknown name yields null instead of some default culture.
    EXPECT_EQ(CultureInfo::Find("en-us"), &En());
    EXPECT_EQ(CultureInfo::Find("xx-YY"), nullptr);
}
