#include "app/PlayScript.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/ScriptError.h"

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

}  // namespace

std::vector<std::string> PlayScript::SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && IsSpace(line[i])) ++i;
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
        words.push_back(std::move(word));
    }
    return words;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw ScriptError::BadInput(name + ": cannot read the play script: it is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError::BadInput(name + ": cannot read the play script: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ScriptError::BadInput(name + ": cannot read the play script");
    return Parse(text.str(), name);
}

PlayScript PlayScript::Parse(const std::string& text, const std::string& fileName) {
    PlayScript script;
    script.fileName_ = fileName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        try {
            if (line.find('\0') != std::string::npos) throw ScriptError::BadInput("a NUL byte in the line");
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            script.lines_.push_back({number, line, ScriptActions::Parse(words)});
        } catch (const ScriptError& e) {
            throw ScriptError(e.code(),
                              fileName + ":" + std::to_string(number) + ": " + line + ": " + e.what());
        }
    }
    return script;
}

}  // namespace app
