/*
 * Carries out one `prefs` request against the store file and reports the result as an exit code.
 * Run works in a fixed order: check the data folder, parse the value of a Set, open the store for
 * reading or editing, act, and save if the action was a change. Input it refuses ends as BadInput,
 * while an error logged once the store is open ends as Failure, which LogToStderr notes while Run
 * goes on. Requested data goes to out and messages go to err.
 */
#include "app/PrefsCommand.h"

#include <fmt/format.h>

#include <string>

#include "app/InputEcho.h"
#include "app/ScriptArgs.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace app {

namespace {

using engine::PlayerPrefs;

// Problems the store reports through the log (a failed write) are the user's business
// here. What opening reports (rows of an unknown form that are skipped) is told but is no failure of the
// command.
class LogToStderr {
public:
    explicit LogToStderr(std::ostream& err) {
        // The listener keeps this object's address and a reference to err, so the object must stay
        // where it is, and err must live, until the destructor removes the listener.
        id_ = engine::Debug::AddListener([this, &err](engine::LogType type, const std::string& message) {
            if (type == engine::LogType::Log) return;
            err << "parking-game: " << InputEcho::Message(message) << "\n";
            // A warning is printed but leaves the exit code alone; an error changes it only once
            // CountFailures has been called.
            if (type != engine::LogType::Warning && counting_) failed_ = true;
        });
    }
    ~LogToStderr() { engine::Debug::RemoveListener(id_); }
    /// Errors logged from now on make the command fail.
    void CountFailures() { counting_ = true; }
    bool failed() const { return failed_; }

private:
    int id_ = 0;
    bool counting_ = false;
    bool failed_ = false;
};

// Closes the store on every way out.
struct StoreCloser {
    ~StoreCloser() { PlayerPrefs::Close(); }
};

}  // namespace

const char* PrefsCommand::TypeName(int type) {
    switch (static_cast<engine::PrefType>(type)) {
        case engine::PrefType::Int:
            return "int";
        case engine::PrefType::Float:
            return "float";
        case engine::PrefType::String:
            return "string";
    }
    return "unknown";
}

std::string PrefsCommand::Escape(const std::string& text) {
    std::string out;
    // Read as unsigned so that bytes from 0x80 up, the parts of UTF-8 letters, do not compare as
    // below 0x20 where char is signed; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            // Escaping the backslash keeps the output unambiguous: a tab prints as \t, while a
            // backslash followed by the letter t prints as \\t.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f)
                    out += fmt::format("\\x{:02x}", c);
                else
                    out += static_cast<char>(c);
        }
    }
    return out;
}

ExitCode PrefsCommand::Run(const PrefsRequest& request, std::ostream& out, std::ostream& err) {
    if (request.dataDir.empty()) {
        err << "parking-game: no data folder: HOME is not set; give --data-dir\n";
        return ExitCode::BadInput;
    }
    const std::filesystem::path file = request.dataDir / "prefs.db";
    const std::string shownFile = InputEcho::Text(file.string(), InputEcho::kMessageLength);
    std::error_code error;
    // Only something that exists and is not a folder is refused; a missing folder passes, and a
    // list on it prints nothing.
    if (std::filesystem::exists(request.dataDir, error) &&
        !std::filesystem::is_directory(request.dataDir, error)) {
        err << "parking-game: cannot use the data folder " << InputEcho::Text(request.dataDir.string())
            << ": it is not a folder\n";
        return ExitCode::BadInput;
    }

    // Refuse a bad value before anything is opened, so a typo never touches the store.
    PlayerPrefs::Entry entry;
    if (request.action == PrefsRequest::Action::Set) {
        if (request.type == "int") {
            int value = 0;
            if (!ScriptArgs::ParseInt(request.value, value)) {
                err << "parking-game: '" << InputEcho::Text(request.value)
                    << "' is not an int (a whole number in 32 bits)\n";
                return ExitCode::BadInput;
            }
            entry = PlayerPrefs::Entry::OfInt(request.key, value);
        } else if (request.type == "float") {
            float value = 0.0f;
            if (!ScriptArgs::ParseFloat(request.value, value)) {
                err << "parking-game: '" << InputEcho::Text(request.value) << "' is not a float\n";
                return ExitCode::BadInput;
            }
            entry = PlayerPrefs::Entry::OfFloat(request.key, value);
        } else if (request.type == "string") {
            entry = PlayerPrefs::Entry::OfString(request.key, request.value);
        } else {
            err << "parking-game: unknown type '" << InputEcho::Text(request.type)
                << "' (int, float or string)\n";
            return ExitCode::BadInput;
        }
    }

    // The existence test below looks at the link itself, not its target, so a dangling link counts
    // as an existing store and goes to Open instead of reading as empty.
    const bool reading =
        request.action == PrefsRequest::Action::List || request.action == PrefsRequest::Action::Get;
    // A store that is not there reads as empty, and reading creates nothing.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    // Declared before closer and so destroyed after it: messages logged while the store closes are
    // still printed, though the exit code is already settled by then.
    LogToStderr log(err);
    StoreCloser closer;
    std::string problem;
    if (reading && !exists) {
        PlayerPrefs::OpenInMemory();
    } else if (!PlayerPrefs::Open(file, reading ? engine::PrefsAccess::Read : engine::PrefsAccess::Edit,
                                  problem)) {
        err << "parking-game: cannot " << (reading ? "read" : "use") << " the store " << shownFile << ": "
            << InputEcho::Text(problem, InputEcho::kMessageLength) << "\n";
        return ExitCode::BadInput;
    }
    log.CountFailures();

    switch (request.action) {
        case PrefsRequest::Action::List:
            for (const auto& e : PlayerPrefs::List())
                out << Escape(e.key) << '\t' << TypeName(static_cast<int>(e.type)) << '\t'
                    << Escape(e.ValueText()) << '\n';
            break;
        case PrefsRequest::Action::Get: {
            const auto found = PlayerPrefs::Get(request.key);
            if (!found) {
                err << "parking-game: no key '" << InputEcho::Text(request.key) << "' in " << shownFile
                    << "\n";
                return ExitCode::BadInput;
            }
            // Not passed through Escape, unlike in List: the output is the value's text and a
            // newline.
            out << found->ValueText() << '\n';
            break;
        }
        case PrefsRequest::Action::Set:
            switch (entry.type) {
                case engine::PrefType::Int:
                    PlayerPrefs::SetInt(entry.key, entry.intValue);
                    break;
                case engine::PrefType::Float:
                    PlayerPrefs::SetFloat(entry.key, entry.floatValue);
                    break;
                case engine::PrefType::String:
                    PlayerPrefs::SetString(entry.key, entry.stringValue);
                    break;
            }
            break;
        case PrefsRequest::Action::Delete:
            // Deleting a missing key is refused, not passed over, so a mistyped key shows in the
            // exit code.
            if (!PlayerPrefs::HasKey(request.key)) {
                err << "parking-game: no key '" << InputEcho::Text(request.key) << "' in " << shownFile
                    << "\n";
                return ExitCode::BadInput;
            }
            PlayerPrefs::DeleteKey(request.key);
            break;
    }
    // Save comes before the check of log.failed(), so that an error it logs still turns the result
    // into Failure.
    if (!reading) PlayerPrefs::Save();
    out.flush();
    return log.failed() ? ExitCode::Failure : ExitCode::Done;
}

}  // namespace app
