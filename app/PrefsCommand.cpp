#include "app/PrefsCommand.h"

#include <fmt/format.h>

#include <string>

#include "app/ScriptArgs.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace app {

namespace {

using engine::PlayerPrefs;

// Problems the store reports through the log (a file moved aside, a failed write) are the user's business
// here.
class LogToStderr {
public:
    explicit LogToStderr(std::ostream& err) {
        id_ = engine::Debug::AddListener([this, &err](engine::LogType type, const std::string& message) {
            if (type == engine::LogType::Log) return;
            err << "parking-game: " << message << "\n";
            if (type != engine::LogType::Warning) failed_ = true;
        });
    }
    ~LogToStderr() { engine::Debug::RemoveListener(id_); }
    bool failed() const { return failed_; }

private:
    int id_ = 0;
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
    for (unsigned char c : text) {
        switch (c) {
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

    // Refuse a bad value before anything is opened, so a typo never touches the store.
    PlayerPrefs::Entry entry;
    if (request.action == PrefsRequest::Action::Set) {
        if (request.type == "int") {
            int value = 0;
            if (!ScriptArgs::ParseInt(request.value, value)) {
                err << "parking-game: '" << request.value << "' is not an int (a whole number in 32 bits)\n";
                return ExitCode::BadInput;
            }
            entry = PlayerPrefs::Entry::OfInt(request.key, value);
        } else if (request.type == "float") {
            float value = 0.0f;
            if (!ScriptArgs::ParseFloat(request.value, value)) {
                err << "parking-game: '" << request.value << "' is not a float\n";
                return ExitCode::BadInput;
            }
            entry = PlayerPrefs::Entry::OfFloat(request.key, value);
        } else if (request.type == "string") {
            entry = PlayerPrefs::Entry::OfString(request.key, request.value);
        } else {
            err << "parking-game: unknown type '" << request.type << "' (int, float or string)\n";
            return ExitCode::BadInput;
        }
    }

    const bool reading =
        request.action == PrefsRequest::Action::List || request.action == PrefsRequest::Action::Get;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    LogToStderr log(err);
    StoreCloser closer;
    if (reading && !exists)
        PlayerPrefs::OpenInMemory();
    else
        PlayerPrefs::Open(file);
    if (!reading && PlayerPrefs::Path().empty()) {
        err << "parking-game: cannot open the store " << file.string() << "\n";
        return ExitCode::Failure;
    }

    switch (request.action) {
        case PrefsRequest::Action::List:
            for (const auto& e : PlayerPrefs::List())
                out << Escape(e.key) << '\t' << TypeName(static_cast<int>(e.type)) << '\t'
                    << Escape(e.ValueText()) << '\n';
            break;
        case PrefsRequest::Action::Get: {
            const auto found = PlayerPrefs::Get(request.key);
            if (!found) {
                err << "parking-game: no key '" << request.key << "' in " << file.string() << "\n";
                return ExitCode::BadInput;
            }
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
            if (!PlayerPrefs::HasKey(request.key)) {
                err << "parking-game: no key '" << request.key << "' in " << file.string() << "\n";
                return ExitCode::BadInput;
            }
            PlayerPrefs::DeleteKey(request.key);
            break;
    }
    if (!reading) PlayerPrefs::Save();
    out.flush();
    return log.failed() ? ExitCode::Failure : ExitCode::Done;
}

}  // namespace app
