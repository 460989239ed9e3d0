// Every play script of content/scripts/ through the executable, as its first comment lines say it is run:
// each must run to its last line and pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(SOURCE_ROOT) / "content" / "scripts";

// How a script says it is run, in the comment lines that open it: `# run: ARGS` (the arguments besides
// --script and --data-dir), `# before: ARGS` (a command run first on the same data folder, e.g. a
// `prefs set`) and `# after: SCRIPT` (played first on that folder).
struct RunLines {
    bool hasRun = false;
    std::vector<std::string> run;
    std::vector<std::vector<std::string>> before;
    std::string after;
};

std::string Value(const std::string& line, const std::string& key) {
    const std::string value = line.substr(key.size());
    const auto start = value.find_first_not_of(' ');
    return start == std::string::npos ? "" : value.substr(start);
}

RunLines ReadRunLines(const fs::path& script) {
    RunLines lines;
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] != '#') break;
        if (line.rfind("# run:", 0) == 0) {
            lines.hasRun = true;
            lines.run = app::PlayScript::SplitWords(Value(line, "# run:"));
        } else if (line.rfind("# before:", 0) == 0) {
            lines.before.push_back(app::PlayScript::SplitWords(Value(line, "# before:")));
        } else if (line.rfind("# after:", 0) == 0) {
            lines.after = Value(line, "# after:");
        }
    }
    return lines;
}

// Plays the script (and what it comes after) on `data`; the run's outcome.
GameProcess::Result PlayAsWritten(const std::string& name, const fs::path& data) {
    const RunLines lines = ReadRunLines(kScripts / name);
    if (!lines.after.empty()) {
        const GameProcess::Result first = PlayAsWritten(lines.after, data);
        if (first.exitCode != 0) return first;
    }
    for (std::vector<std::string> command : lines.before) {
        command.insert(command.begin(), {"--data-dir", data.string()});
        const GameProcess::Result set = GameProcess::Run(command);
        if (set.exitCode != 0) return set;
    }
    std::vector<std::string> args = {"--data-dir", data.string(), "--script", (kScripts / name).string()};
    args.insert(args.end(), lines.run.begin(), lines.run.end());
    return GameProcess::Run(args);
}

TEST(ContentScripts, EachSaysHowItIsRunAndRunsToItsLastLine) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kScripts))
        if (entry.path().extension() == ".play") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const RunLines lines = ReadRunLines(kScripts / name);
        EXPECT_TRUE(lines.hasRun) << "no '# run:' line among its first comment lines";
        // The cross-promotion script needs a feed served beside it: CrossPromotionRun plays it against one.
        if (std::find(lines.run.begin(), lines.run.end(), "--feed-url") != lines.run.end()) continue;
        const testing_support::TempDir data;
        const GameProcess::Result run = PlayAsWritten(name, data.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

}  // namespace
}  // namespace app_tests
