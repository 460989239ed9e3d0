// Long runs of the parking-game binary: a signal in the middle of a run of lines without a wait.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {
namespace {

using ::testing::HasSubstr;
using testing_support::TempDir;

// One line of the transcript, split into its parts.
struct Line {
    std::string time;
    std::string kind;
    std::string detail;
    std::string text;
};

std::vector<Line> Transcript(const std::string& out) {
    std::vector<Line> lines;
    std::istringstream in(out);
    std::string text;
    while (std::getline(in, text)) {
        const auto first = text.find(' ');
        const auto second = first == std::string::npos ? first : text.find(' ', first + 1);
        if (second == std::string::npos) continue;
        lines.push_back({text.substr(0, first), text.substr(first + 1, second - first - 1),
                         text.substr(second + 1), text});
    }
    return lines;
}

int Count(const std::string& out, const std::string& text) {
    int count = 0;
    for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
    return count;
}

class LongRun : public GameFolders {};

TEST_F(LongRun, ASignalEndsARunOfLinesWithoutAWaitAtTheNextLine) {
    constexpr int kLines = 100000;
    std::string script = "wait 4\n";  // the advertising manager's ads are there by then
    for (int i = 0; i < kLines; ++i) script += "clock advance 0:00:01\n";
    const std::string file = files.Write("lines.play", script).string();
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir folder;
        GameProcess game(
            {"--data-dir", folder.path().string(), "--clock", "2024-05-01T08:00:00", "--script", file},
            GameProcess::Output::Pipe);
        // Once the test stops reading, the game runs on only until the pipe is full (a few thousand lines)
        // and then waits in its next transcript line: the signal comes in the middle of the lines however
        // fast or slow the machine is.
        game.ReadUntil(" log clock now ");
        game.Signal(signal);
        const GameProcess::Result run = game.Finish();
        EXPECT_EQ(run.exitCode, 0) << signal << ": " << run.err;
        EXPECT_EQ(run.err, "") << signal;
        const int ran = Count(run.out, " log clock now ");
        EXPECT_GT(ran, 0) << signal;
        EXPECT_LT(ran, kLines / 10) << signal << ": the lines ran on after the signal";
        // The run ended as every run does, with the quit notices (the ads go), in the frame of the lines.
        EXPECT_THAT(run.out, HasSubstr(" ad destroy ")) << signal;
        const std::vector<Line> lines = Transcript(run.out);
        ASSERT_FALSE(lines.empty());
        std::string linesTime;
        for (const Line& line : lines)
            if (line.kind == "log" && line.detail.rfind("clock now ", 0) == 0) linesTime = line.time;
        EXPECT_EQ(lines.back().time, linesTime) << signal << ": " << lines.back().text;
    }
}

}  // namespace
}  // namespace app_tests
