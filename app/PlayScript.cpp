/*
 * Loads a play script into numbered, parsed lines, or throws at the first thing it cannot accept.
 * Load reads the file within the size limit, checks that the whole text is UTF-8 and hands it to
 * Parse, which trims each line, splits it with SplitWords and lets ScriptActions::Parse turn the
 * words into a step. SplitWords throws bare reasons; Parse catches them and adds the file, the
 * line number and the line's text.
 */
#include "app/PlayScript.h"

#include <cstring>
#include <sstream>

#include "app/InputEcho.h"
#include "app/ScriptError.h"
#include "engine/LocalFile.h"
#include "engine/text/Utf8.h"

namespace app {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Where the first byte that is not part of a UTF-8 sequence lies, or npos when the whole text is UTF-8.
std::size_t FirstNonUtf8(const std::string& text) {
    // Decode sets length to the size of the sequence it accepted, so i moves from one first byte
    // to the next; for "ab\xff" the result is 2, counted from zero.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (engine::utf8::Decode(text, i, length) < 0) return i;
        i += length;
    }
    return std::string::npos;
}

}  // namespace

std::vector<std::string> PlayScript::SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && IsSpace(line[i])) ++i;
        // Only a '#' at the start of a word begins a comment: `a#b` stays one word, while `a #b`
        // gives just `a`.
        if (i >= n || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character is kept as it stands, so "x\y" in quotes
                // gives x\y.
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) throw ScriptError::BadInput("unterminated quote");
            if (i < n && !IsSpace(line[i]))
                throw ScriptError::BadInput("a closing quote must be followed by a space");
        } else {
            while (i < n && !IsSpace(line[i])) {
                if (line[i] == '"') throw ScriptError::BadInput("a quote inside a word");
                word += line[i++];
            }
        }
        // An empty pair of quotes gets here too and adds an empty word.
        words.push_back(std::move(word));
    }
    return words;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    // Escaped once here, because both the refusals below and Parse put the name into messages
    // unchanged.
    const std::string name = InputEcho::Text(file.string());
    const auto refuse = [&](const std::string& reason) {
        return ScriptError::BadInput(name + ": cannot read the play script: " + reason);
    };
    const engine::LocalFile::Read read = engine::LocalFile::ReadRegular(file, kMaxFileBytes);
    using Problem = engine::LocalFile::Problem;
    switch (read.problem) {
        case Problem::None:
            break;
        case Problem::Folder:
            throw refuse("it is a folder");
        case Problem::NotRegular:
            throw refuse("it is not a regular file");
        case Problem::TooLarge:
            throw refuse("it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB");
        default:
            throw refuse(std::strerror(read.errorNumber));
    }
    const std::string& text = read.text;
    if (const std::size_t at = FirstNonUtf8(text); at != std::string::npos)
        throw refuse("it is not text (byte " + std::to_string(at) + " is not UTF-8)");
    return Parse(text, name);
}

PlayScript PlayScript::Parse(const std::string& text, const std::string& fileName) {
    PlayScript script;
    script.fileName_ = fileName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Trim does not count the mark as space, so left in place it would become part of the
        // first word.
        if (number == 1 && raw.rfind("\xef\xbb\xbf", 0) == 0) raw.erase(0, 3);  // a byte-order mark
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        // Measured before trimming, but without the newline that getline drops: 4096 bytes pass,
        // 4097 do not.
        if (raw.size() > kMaxLineBytes)
            throw ScriptError::BadInput(where + InputEcho::Text(raw) + ": the line is longer than " +
                                        std::to_string(kMaxLineBytes) + " bytes");
        const std::string line = Trim(raw);
        // Skipped lines were counted above, so later messages still name the line an editor shows.
        if (line.empty() || line[0] == '#') continue;
        try {
            if (line.find('\0') != std::string::npos) throw ScriptError::BadInput("a NUL byte in the line");
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            script.lines_.push_back({number, line, ScriptActions::Parse(words)});
        } catch (const ScriptError& e) {
            // The reason may repeat a word of the line: it is escaped and cut like the line itself.
            throw ScriptError(e.code(), where + InputEcho::Text(line) + ": " + InputEcho::Message(e.what()));
        }
    }
    return script;
}

}  // namespace app
