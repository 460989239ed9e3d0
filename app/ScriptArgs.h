#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

/// The arguments of one play-script line, after its verb, with checked conversions.
///
/// Every accessor throws ScriptError (bad input) with a reason that names the argument and the verb's
/// usage, so a verb's parser reads like its grammar.
class ScriptArgs {
public:
    /// The longest span of game time a line or the command line may ask for (about 115 days).
    static constexpr double kMaxSeconds = 1e7;
    /// How far from the origin a screen position may lie.
    static constexpr float kMaxScreenPosition = 100000.0f;

    ScriptArgs(std::string verb, std::string usage, std::vector<std::string> words);

    /// The verb as registered ("wait", "expect pref").
    const std::string& verb() const { return verb_; }
    /// The arguments of the verb ("THROTTLE STEER SECONDS"), for messages.
    const std::string& usage() const { return usage_; }
    std::size_t size() const { return words_.size(); }
    const std::vector<std::string>& words() const { return words_; }

    /// Requires between `min` and `max` arguments.
    void Count(std::size_t min, std::size_t max) const;
    /// The argument at `index`, which must exist.
    const std::string& Text(std::size_t index) const;
    /// The argument at `index`, or `fallback` when the line is shorter.
    std::string TextOr(std::size_t index, const std::string& fallback) const;
    /// Every argument from `index` on, joined by single spaces (a TEXT that was not quoted); at least one.
    std::string Rest(std::size_t index) const;
    /// A finite number.
    float Float(std::size_t index, const char* what) const;
    /// A finite number, or `fallback` when the line is shorter.
    float FloatOr(std::size_t index, float fallback, const char* what) const;
    /// A finite number inside [min, max].
    float FloatIn(std::size_t index, float min, float max, const char* what) const;
    /// A finite number of seconds from zero to kMaxSeconds.
    float Seconds(std::size_t index, const char* what) const;
    /// One of the listed words.
    const std::string& OneOf(std::size_t index, const std::vector<std::string>& choices) const;

    /// A bad-input error about this line: "REASON (usage: VERB ARGS)".
    [[noreturn]] void Fail(const std::string& reason) const;

    /// Parses a whole text as a finite float; false when it is not one.
    static bool ParseFloat(const std::string& text, float& value);
    /// Parses a whole text as an int32; false when it is not one.
    static bool ParseInt(const std::string& text, int& value);

private:
    std::string verb_;
    std::string usage_;
    std::vector<std::string> words_;
};

}  // namespace app
