/*
 * Gives a verb's parser checked access to the words that follow the verb on its line. Reads go by
 * index, and a conversion starts from the raw word, checks its form and then its range. The
 * instance accessors report trouble through Fail, which throws, so a value that comes back has
 * passed its checks. The two static parsers answer with a bool instead and need no line at all.
 */
#include "app/ScriptArgs.h"

#include <charconv>
#include <cmath>

#include "app/InputEcho.h"
#include "app/ScriptError.h"

namespace app {

ScriptArgs::ScriptArgs(std::string verb, std::string usage, std::vector<std::string> words)
    : verb_(std::move(verb)), usage_(std::move(usage)), words_(std::move(words)) {}

void ScriptArgs::Fail(const std::string& reason) const {
    const std::string usage = usage_.empty() ? verb_ : verb_ + " " + usage_;
    throw ScriptError::BadInput(reason + " (usage: " + usage + ")");
}

void ScriptArgs::Count(std::size_t min, std::size_t max) const {
    if (words_.size() < min) Fail("missing argument");
    if (words_.size() > max) Fail("too many arguments");
}

const std::string& ScriptArgs::Text(std::size_t index) const {
    if (index >= words_.size()) Fail("missing argument");
    return words_[index];
}

std::string ScriptArgs::TextOr(std::size_t index, const std::string& fallback) const {
    return index < words_.size() ? words_[index] : fallback;
}

std::string ScriptArgs::Rest(std::size_t index) const {
    std::string joined = Text(index);
    for (std::size_t i = index + 1; i < words_.size(); ++i) joined += " " + words_[i];
    return joined;
}

float ScriptArgs::Float(std::size_t index, const char* what) const {
    float value = 0.0f;
    // Text throws first when the word is missing, so words_[index] in the message below is within
    // range.
    if (!ParseFloat(Text(index), value))
        Fail(std::string(what) + " is not a number: '" + InputEcho::Text(words_[index]) + "'");
    return value;
}

float ScriptArgs::FloatIn(std::size_t index, float min, float max, const char* what) const {
    const float value = Float(index, what);
    if (value < min || value > max)
        Fail(std::string(what) + " must be between " + InputEcho::Number(min) + " and " +
             InputEcho::Number(max) + ", not " + InputEcho::Number(value));
    return value;
}

float ScriptArgs::FloatOr(std::size_t index, float fallback, const char* what) const {
    // Only a missing word yields the fallback, which is not checked; a word that is present but
    // malformed still fails.
    return index < words_.size() ? Float(index, what) : fallback;
}

float ScriptArgs::Seconds(std::size_t index, const char* what) const {
    const float value = Float(index, what);
    if (value < 0.0f)
        Fail(std::string(what) + " must not be negative: '" + InputEcho::Text(words_[index]) + "'");
    if (value > kMaxSeconds)
        Fail(std::string(what) + " must be at most " + InputEcho::Number(kMaxSeconds) + " seconds, not " +
             InputEcho::Number(value));
    return value;
}

// The reference points into words_, not into choices, so a caller may pass a temporary list but
// must not keep the result beyond this object.
const std::string& ScriptArgs::OneOf(std::size_t index, const std::vector<std::string>& choices) const {
    const std::string& word = Text(index);
    for (const auto& choice : choices)
        if (word == choice) return word;
    std::string list;
    for (const auto& choice : choices) list += (list.empty() ? "" : "|") + choice;
    Fail("'" + InputEcho::Text(word) + "' is not one of " + list);
}

bool ScriptArgs::ParseFloat(const std::string& text, float& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // One leading plus is skipped by hand: "+5" gives 5. "+-5" is refused here, because from_chars
    // would take the rest as -5, and a lone "+" leaves an empty range that from_chars rejects.
    if (*begin == '+' && ++begin != end && *begin == '-') return false;  // from_chars takes no plus sign
    float parsed = 0.0f;
    const auto result = std::from_chars(begin, end, parsed);
    // from_chars stops at the first character that does not fit, so "12px" parses as 12 with ptr
    // short of end. It also accepts "inf" and "nan", which isfinite turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ScriptArgs::ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+' && ++begin != end && *begin == '-') return false;
    int parsed = 0;
    const auto result = std::from_chars(begin, end, parsed);
    if (result.ec != std::errc() || result.ptr != end) return false;
    // Written only on success: "1.5" stops at the point and 2147483648 is out of range for a
    // 32-bit int, and both leave the caller's value alone.
    value = parsed;
    return true;
}

}  // namespace app
