// Long runs of the parking-game binary: a signal in the middle of a run of lines without a wait, the memory
// of a run that plays on for a million game seconds, and the transcript checks, which keep what they ask of
// the lines rather than the lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"
#include "tests/support/Sanitizers.h"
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

// A run that plays on and on: every 100 s the app is left and taken up again (an app-open ad shows, with its
// logs, reports and reload) and low memory is noticed, and the transcript checks look at what was written:
// some thirty lines a cycle, three hundred thousand over a million game seconds.
std::string CyclingScript(const std::string& scene) {
    std::string script = "wait 5\n";
    for (int cycle = 0; cycle < 10000; ++cycle)
        script +=
            "wait 100\nexpect log App open ad loaded\napp pause\nwait 1\napp resume\napp lowmemory\n"
            "expect event onLowMemoery_" +
            scene + "\nexpect no-url\n";
    return script;
}

using testing_support::kAddressSanitizer;

TEST_F(LongRun, AMillionGameSecondsTakeNoMoreMemoryThanTenThousand) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer holds freed memory back, so the peak is not the game's own";
    struct Runs {
        std::string scene;
        TempDir shortFolder;
        TempDir longFolder;
        std::unique_ptr<GameProcess> shortGame;
        std::unique_ptr<GameProcess> longGame;
    };
    std::vector<std::unique_ptr<Runs>> runs;
    for (const std::string scene : {"Menu", "ParkingJam"}) {
        auto& r = *runs.emplace_back(std::make_unique<Runs>());
        r.scene = scene;
        const std::string file = files.Write(scene + ".play", CyclingScript(scene)).string();
        // One frame a game second keeps the million seconds to a few seconds of the machine's time; the same
        // script runs in both, cut at a different time.
        const auto args = [&](const TempDir& folder, const char* seconds) {
            return std::vector<std::string>{"--data-dir",
                                            folder.path().string(),
                                            "--scene",
                                            scene,
                                            "--seed",
                                            "1",
                                            "--frame-rate",
                                            "1",
                                            "--seconds",
                                            seconds,
                                            "--quiet",
                                            "--script",
                                            file};
        };
        constexpr auto kFile = GameProcess::Output::File;
        constexpr auto kMeasured = GameProcess::Launch::Measured;
        r.shortGame = std::make_unique<GameProcess>(args(r.shortFolder, "10000"), kFile, kMeasured);
        r.longGame = std::make_unique<GameProcess>(args(r.longFolder, "1000000"), kFile, kMeasured);
    }
    for (const auto& r : runs) {
        const GameProcess::Result shortRun = r->shortGame->Finish();
        const GameProcess::Result longRun = r->longGame->Finish();
        ASSERT_EQ(shortRun.exitCode, 0) << r->scene << ": " << shortRun.err;
        ASSERT_EQ(longRun.exitCode, 0) << r->scene << ": " << longRun.err;
        EXPECT_LE(longRun.peakKilobytes, shortRun.peakKilobytes * 11 / 10)
            << r->scene << ": " << shortRun.peakKilobytes << " KB for 10,000 s, " << longRun.peakKilobytes
            << " KB for 1,000,000 s";
        RecordProperty(r->scene + "_peak_kb_10000_s", static_cast<int>(shortRun.peakKilobytes));
        RecordProperty(r->scene + "_peak_kb_1000000_s", static_cast<int>(longRun.peakKilobytes));
    }
}

// What a failed transcript check says, worked out from the whole transcript as printed.
std::string LastEvents(const std::vector<Line>& lines) {
    std::vector<std::string> events;
    for (const Line& line : lines)
        if (line.kind == "event") events.push_back(line.detail);
    if (events.empty()) return "found no event";
    const std::size_t first = events.size() > 5 ? events.size() - 5 : 0;
    std::string list = first > 0 ? "..., " : "";
    for (std::size_t i = first; i < events.size(); ++i) list += (i > first ? ", " : "") + events[i];
    return "found only " + list;
}
std::string FirstLine(const std::vector<Line>& lines, const std::string& kind, const std::string& name) {
    for (const Line& line : lines)
        if (line.kind == kind &&
            (name.empty() || line.detail == name || line.detail.rfind(name + " ", 0) == 0))
            return "found " + line.text;
    return "";
}
std::string AllUrls(const std::vector<Line>& lines) {
    std::string list;
    for (const Line& line : lines)
        if (line.kind == "url") list += (list.empty() ? "" : ", ") + line.detail;
    return list.empty() ? "no url was opened" : "found only " + list;
}

TEST_F(LongRun, TranscriptChecksFindAndReportWhatTheWholeTranscriptHolds) {
    // Two links opened, the start-up's events and three low-memory notices in the menu, then checks that
    // hold.
    const std::string lead =
        "click PrivacyPolicyButton\nclick PrivacyPolicyButton\nclick AcceptButton\nwait-until scene Menu 15\n"
        "wait 1\napp lowmemory\nwait 0.5\napp lowmemory\nwait 0.5\napp lowmemory\n"
        "expect event Diff_2\nexpect event onLowMemoery_Menu\nexpect no-event Diff\n"
        "expect no-event onLowMemoery\nexpect log Loading Banner Right\nexpect log ad with ID\n";
    EXPECT_EQ(Play(lead, {"--seed", "2"}).exitCode, 0);

    struct Case {
        std::string check;
        std::string (*expected)(const std::vector<Line>&);
    };
    const std::vector<Case> cases = {
        // Neither the whole detail nor its first word: FirstTimeDiff_2 is another event.
        {"expect event FirstTime", LastEvents},
        {"expect no-event onLowMemoery_Menu",
         [](const std::vector<Line>& lines) { return FirstLine(lines, "event", "onLowMemoery_Menu"); }},
        {"expect no-event Diff_2",
         [](const std::vector<Line>& lines) { return FirstLine(lines, "event", "Diff_2"); }},
        {"expect url https://example.com/", AllUrls},
        {"expect no-url", [](const std::vector<Line>& lines) { return FirstLine(lines, "url", ""); }},
        {"expect log no line says this",
         [](const std::vector<Line>&) { return std::string("found no log line containing it"); }},
    };
    for (const Case& c : cases) {
        const auto run = Play(lead + c.check + "\n", {"--seed", "2"});
        EXPECT_EQ(run.exitCode, 3) << c.check << "\n" << run.err;
        const std::string reason = c.expected(Transcript(run.out));
        EXPECT_THAT(run.err, HasSubstr(":17: " + c.check + ": " + reason + "\n")) << c.check;
    }
}

}  // namespace
}  // namespace app_tests
