#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/ScriptActions.h"

namespace app {

/// A play script, parsed and checked as a whole before the game starts: one action a line.
///
/// Blank lines and lines starting with '#' are skipped; a word starting with '#' ends the line. Words are
/// separated by spaces; "a quoted word" keeps its spaces (\" and \\ inside quotes stand for " and \).
class PlayScript {
public:
    /// The largest script file that is read.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    /// The longest line of a script.
    static constexpr std::size_t kMaxLineBytes = 4096;

    /// One action with the place it came from.
    struct Line {
        int number = 0;
        std::string text;  ///< the line as written, trimmed
        ScriptStep step;
    };

    /// Reads and checks a script file; throws ScriptError (bad input) naming the file and line. A file that
    /// is not a regular file, is larger than kMaxFileBytes or is not UTF-8 text is refused whole.
    static PlayScript Load(const std::filesystem::path& file);
    /// Checks a script text; `fileName` is what messages call it (already fit to be echoed).
    static PlayScript Parse(const std::string& text, const std::string& fileName);
    /// Splits one line into words; throws ScriptError (bad input) for an unterminated quote.
    static std::vector<std::string> SplitWords(const std::string& line);

    const std::string& fileName() const { return fileName_; }
    std::vector<Line>& lines() { return lines_; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::string fileName_;
    std::vector<Line> lines_;
};

}  // namespace app
