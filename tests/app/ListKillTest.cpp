// The classic store's lists are written whole: a game killed (SIGKILL) at any moment of a list write leaves
// each list as it was before that write or as it is after it, never a count over missing elements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

using testing_support::TempDir;

namespace {

// From the first run of the classic menu: the shop unlocks every level (one rewrite of the level list per
// level, each one longer) and every car.
const std::string kUnlockScript =
    "wait 0.1\n"
    "click FirstScreenCanvas/FirstScreen/Start\n"
    "wait 0.5\n"
    "click MenuCanvas/MainMenu/Shop\n"
    "click MenuCanvas/Shop/UnlockAllLevels\n"
    "click MenuCanvas/Shop/UnlockAllCars\n"
    "wait 0.1\n";
// The transcript line of the first write of the unlock: the defaults wrote the one-element level list.
const std::string kUnlockStarted = " pref Levels_count=2\n";
// The line of its last write: the car list with every car.
const std::string kUnlockEnded = " pref Busses_count=10\n";
const char* const kLists[] = {"Levels", "Busses", "FreeMaps"};

std::vector<std::string> RunArgs(const TempDir& data, const std::string& script) {
    return {"--data-dir", data.path().string(), "--scene", "0-MENU", "--script", script};
}

// Every key of the store with its value, as `prefs list` shows them.
std::map<std::string, std::string> StoredValues(const TempDir& data) {
    const auto list = GameProcess::Run({"prefs", "list", "--data-dir", data.path().string()});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    std::map<std::string, std::string> values;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        const auto firstTab = line.find('\t');
        const auto secondTab = line.find('\t', firstTab + 1);
        if (firstTab == std::string::npos || secondTab == std::string::npos) continue;
        values[line.substr(0, firstTab)] = line.substr(secondTab + 1);
    }
    return values;
}

// The list under `name` as its count says; "torn" names the first element that is missing.
struct StoredList {
    std::vector<std::string> elements;
    std::string torn;
};

StoredList ReadList(const std::map<std::string, std::string>& values, const std::string& name) {
    StoredList list;
    const auto count = values.find(name + "_count");
    if (count == values.end()) return list;
    const int n = std::stoi(count->second);
    for (int i = 0; i < n; ++i) {
        const auto element = values.find(name + "_" + std::to_string(i));
        if (element == values.end()) {
            list.torn = name + "_count is " + std::to_string(n) + " but " + name + "_" + std::to_string(i) +
                        " is not there";
            return list;
        }
        list.elements.push_back(element->second);
    }
    return list;
}

TEST(ListKill, AKillDuringTheListWritesOfAnUnlockLeavesEveryListWhole) {
    TempDir files;
    const std::string script = files.Write("unlock.play", kUnlockScript).string();

    // Played to its end, the run gives each list as it ends; the lists only ever grow towards these, so each
    // one found after a kill is the start of its final list.
    TempDir complete;
    const auto full = GameProcess::Run(RunArgs(complete, script));
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const auto finalValues = StoredValues(complete);
    std::map<std::string, std::vector<std::string>> finalLists;
    for (const char* name : kLists) finalLists[name] = ReadList(finalValues, name).elements;
    ASSERT_EQ(finalLists["Levels"].size(), 90u);
    ASSERT_EQ(finalLists["Busses"].size(), 10u);
    const std::size_t unlockStart = full.out.find(kUnlockStarted);
    ASSERT_NE(unlockStart, std::string::npos) << full.out;
    const std::size_t unlockLines = static_cast<std::size_t>(
        std::count(full.out.begin() + static_cast<std::ptrdiff_t>(unlockStart), full.out.end(), '\n'));

    // Each trial kills the run at a random moment after the unlock began: once a random number of its
    // transcript lines were written (each line follows the write it tells of).
    std::mt19937 random(20260102);
    std::uniform_int_distribution<std::size_t> linesBeforeKill(0, unlockLines);
    int killedHalfWay = 0;
    constexpr int kTrials = 40;
    for (int trial = 0; trial < kTrials; ++trial) {
        TempDir data;
        GameProcess game(RunArgs(data, script));
        const std::size_t wait = linesBeforeKill(random);
        for (;;) {
            const std::string out = game.OutputSoFar();
            const auto start = out.find(kUnlockStarted);
            if (start != std::string::npos &&
                static_cast<std::size_t>(
                    std::count(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\n')) >= wait)
                break;
            if (out.find(kUnlockEnded) != std::string::npos || game.Ended()) break;
        }
        game.Signal(SIGKILL);
        const auto ended = game.Finish();
        const auto values = StoredValues(data);
        for (const char* name : kLists) {
            const StoredList list = ReadList(values, name);
            EXPECT_EQ(list.torn, "") << "trial " << trial;
            const auto& whole = finalLists[name];
            ASSERT_LE(list.elements.size(), whole.size()) << name << ", trial " << trial;
            EXPECT_TRUE(std::equal(list.elements.begin(), list.elements.end(), whole.begin()))
                << name << " is not one of the lists the unlock writes, trial " << trial;
        }
        const std::size_t levels = ReadList(values, "Levels").elements.size();
        if (ended.exitCode == -1 && levels > 1 && levels < 90) ++killedHalfWay;
    }
    // The trials are worth something only when many kills fell in the middle of the unlock.
    EXPECT_GE(killedHalfWay, kTrials / 4);
}

}  // namespace
}  // namespace app_tests
