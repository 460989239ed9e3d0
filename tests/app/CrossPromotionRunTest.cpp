// The executable against a cross-promotion feed served from the test process: the play script from launch,
// and the feed's failures as a player meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PngFile.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZeroDeflate.h"

// Runs the game executable against a loopback server that plays the cross-promotion feed, then
// judges the run by its exit code, its output and the requests the server saw. The fixture serves
// three files for each of four slots; a test replaces some of them, calls Run with script text or
// a path, and reads the requests afterwards. The data folder outlives a run, so tests that loop
// over several runs empty it in between. One test uses the feed server script beside the play
// script instead, started and stopped by a helper class.
extern char** environ;

namespace app_tests {

using testing_support::TempDir;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::LoopbackServer;

// Memory figures are the game's own only outside the address sanitizer.
constexpr bool kMemoryMeasured = !testing_support::kAddressSanitizer;

const std::string kScript = std::string(SOURCE_ROOT) + "/content/scripts/cross_promotion.play";
// The seed the script was written for: it decides the slot each tile picks.
const std::string kSeed = "7";

// The index into this table is the slot number used throughout: slot i has its texts in
// kFolders[i], its picture at ImagePath(i) and its picture size in kSizes[i].
const char* const kFolders[] = {"/ParkingGame/Dialogues/Ad1/", "/ParkingGame/Dialogues/Ad2/",
                                "/ParkingGame/MainMenu/Ad1/", "/ParkingGame/MainMenu/Ad2/"};
// The sizes all differ, so the size a tile shows tells which slot it picked: 48x48 is slot 1 and
// 24x72 is slot 3.
const int kSizes[][2] = {{64, 32}, {48, 48}, {40, 20}, {24, 72}};

// From launch to the menu with the difficulty panel closed.
const std::string kToMenu =
    "wait 1\nclick AcceptButton\nwait-until scene Splash 6\nwait-until scene Menu 7\nwait 0.5\n"
    "click MenuCanvas/DifficulityPanel/ConfirmButton\nexpect inactive DifficulityPanel\n";
// Leaving for the garage hides the main menu and coming back shows it again, which activates the
// tiles a second time and lets them pick another slot.
const std::string kGarageAndBack =
    "click GarageButton\nexpect inactive MainMenu\nclick MenuCanvas/Menu/GaragePanel/BackButton\n"
    "expect active MainMenu\n";

// Slots count from 0 but the file names from 1: slot 0 is /images/game1.png.
std::string ImagePath(int slot) {
    return "/images/game" + std::to_string(slot + 1) + ".png";
}

// Gives each test a complete, working feed, an empty data folder and a folder for script files.
// Tests start from this good state and spoil just the part they are about.
class CrossPromotionRun : public ::testing::Test {
protected:
    CrossPromotionRun() : server(120) {
        // HTTP clients commonly take a proxy from these variables; with one set, requests meant
        // for the loopback server could go elsewhere and the request counts would be wrong.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        // Each slot gets a store link, a text that holds the picture's address, and the picture
        // itself. Four slots times three files make the twelve requests that several tests count.
        for (int i = 0; i < 4; ++i) {
            server.Serve(
                std::string(kFolders[i]) + "PsURL.txt",
                LoopbackServer::Reply(200, "OK", "https://store.example.com/game" + std::to_string(i + 1)));
            server.Serve(std::string(kFolders[i]) + "ImgUrl.txt",
                         LoopbackServer::Reply(200, "OK", server.Url(ImagePath(i))));
            server.Serve(
                ImagePath(i),
                LoopbackServer::Reply(200, "OK", testing_support::PngFile::Plain(kSizes[i][0], kSizes[i][1]),
                                      "image/png"));
        }
    }

    // Runs the game with the script (a file path, or the lines of one), on `feed` unless it is empty.
    GameProcess::Result Run(const std::string& script, std::vector<std::string> extra = {}) const {
        // A newline is what tells script text from a path, so even a one-line script must end in
        // "\n". kScript has none and is passed on as a path, while "expect picture CPTile1 4x\n"
        // is first written to test.play.
        const std::string path =
            script.find('\n') == std::string::npos ? script : files.Write("test.play", script).string();
        std::vector<std::string> args = {"--data-dir", data.path().string(), "--seed",
                                         kSeed,        "--script",           path};
        // A test that clears feed runs the game without the flag at all, not with an empty value.
        if (!feed.empty()) args.insert(args.end(), {"--feed-url", feed});
        args.insert(args.end(), extra.begin(), extra.end());
        // Measured, so that the peak memory of the run is the game's own.
        return GameProcess(args, GameProcess::Output::File, GameProcess::Launch::Measured).Finish();
    }
    void Answer(const std::string& file, int status, const std::string& body) {
        // Gives the file of this name the same reply in all four folders, in place of the one set
        // up before. A status from 400 up is sent with the "Not Found" phrase, whatever its
        // number.
        for (const char* folder : kFolders)
            server.Serve(folder + file,
                         LoopbackServer::Reply(status, status < 400 ? "OK" : "Not Found", body));
    }
    std::vector<std::string> RequestsEndingWith(const std::string& suffix) const {
        // Keeps the order of arrival and any repeats, so callers can check sequences and split the
        // list into earlier and later requests.
        std::vector<std::string> found;
        for (const std::string& path : server.Requests())
            if (path.ends_with(suffix)) found.push_back(path);
        return found;
    }

    // Must stay declared before feed: members are initialised in this order, and feed's
    // initialiser asks the server for its address.
    LoopbackServer server;
    std::string feed = server.Url("/");
    // Shared by all runs of one test, so what one run stores is there for the next unless the test
    // empties the folder.
    TempDir data;
    TempDir files;
};

// The script makes its own checks through the exit code; the rest of the test looks at what the
// script cannot see, namely which files were requested and in what order.
TEST_F(CrossPromotionRun, TheScriptShowsTheFeedInTheMenuAndOnlyTheManagerFetchesIt) {
    const auto run = Run(kScript);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(run.out, HasSubstr(" url https://store.example.com/game2\n"));
    EXPECT_THAT(run.out, HasSubstr(" url https://store.example.com/game4\n"));
    EXPECT_THAT(run.out, HasSubstr(" url https://store.example.com/game3\n"));

    const std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(requests.size(), 12u) << "the manager's twelve and none from the tiles";
    // ElementsAre also fixes the order: within each kind of file the folders are asked in slot
    // order, once each. How the kinds interleave is left open here.
    EXPECT_THAT(RequestsEndingWith("PsURL.txt"),
                ElementsAre(std::string(kFolders[0]) + "PsURL.txt", std::string(kFolders[1]) + "PsURL.txt",
                            std::string(kFolders[2]) + "PsURL.txt", std::string(kFolders[3]) + "PsURL.txt"));
    EXPECT_THAT(
        RequestsEndingWith("ImgUrl.txt"),
        ElementsAre(std::string(kFolders[0]) + "ImgUrl.txt", std::string(kFolders[1]) + "ImgUrl.txt",
                    std::string(kFolders[2]) + "ImgUrl.txt", std::string(kFolders[3]) + "ImgUrl.txt"));
    EXPECT_THAT(RequestsEndingWith(".png"),
                ElementsAre(ImagePath(0), ImagePath(1), ImagePath(2), ImagePath(3)));
    // firstImage starts at requests.size() as the mark for "no picture seen yet", and the test on
    // that mark in the loop keeps the first match while lastAddress keeps the last.
    std::size_t lastAddress = 0, firstImage = requests.size();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].ends_with("ImgUrl.txt")) lastAddress = i;
        if (requests[i].ends_with(".png") && firstImage == requests.size()) firstImage = i;
    }
    // Holds when the last of the four picture addresses was asked for before the first picture, so
    // the manager collects all addresses and then loads pictures.
    EXPECT_LT(lastAddress, firstImage);
}

// The feed server beside the script, started on a free port; stopped (SIGTERM) when this goes.
class ScriptFeedServer {
public:
    // Does not throw or assert when something goes wrong: a failed pipe, a failed spawn or a
    // missing first line leaves url empty, which the test checks before it goes on.
    ScriptFeedServer() {
        int out[2];
        // Neither end is handed down to other children; the server gets the write end as its stdout.
        if (pipe2(out, O_CLOEXEC) != 0) return;
        const std::string helper =
            std::string(SOURCE_ROOT) + "/content/scripts/serve_cross_promotion_feed.py";
        std::vector<std::string> argv = {"python3", helper, "--port", "0"};
        // posix_spawnp takes a null-terminated array of writable char pointers. They point into
        // argv's strings, so argv must not change before the spawn.
        std::vector<char*> pointers;
        for (auto& a : argv) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copy made by dup2 does not inherit close-on-exec, so descriptor 1 survives into the
        // server while both original pipe ends close there.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, pointers.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With the write end still open here, the read below would not see the end of the pipe if
        // the server died, and would sit out the whole poll time instead.
        close(out[1]);
        // Its first line names the feed's address once it is served.
        std::string line;
        char c = 0;
        // Reads one byte at a time so that nothing after the first newline is taken from the pipe.
        // Each byte may take up to 10 seconds; a time-out, the end of the pipe or a failed spawn
        // (pid_ is -1) ends the loop with what has been read so far.
        for (pollfd ready{out[0], POLLIN, 0};
             pid_ > 0 && poll(&ready, 1, 10000) > 0 && read(out[0], &c, 1) == 1;) {
            if (c == '\n') break;
            line += c;
        }
        // Kept open while it runs: what it prints later must not find the pipe closed.
        output_ = out[0];
        // "feed: " is six characters, so substr(6) leaves the bare address. Any other first line
        // counts as a failed start.
        if (line.starts_with("feed: ")) url = line.substr(6);
    }
    // The order matters: the server is told to stop, then waited for so that no zombie stays
    // behind, and the pipe is closed last, when nobody can write to it any more.
    ~ScriptFeedServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    // A copy would signal the same process and close the same descriptor a second time.
    ScriptFeedServer(const ScriptFeedServer&) = delete;
    ScriptFeedServer& operator=(const ScriptFeedServer&) = delete;

    std::string url;  ///< the feed's base address, empty when the server did not start

private:
    // -1 stands for "nothing to clean up" in both fields; the destructor relies on it after a
    // start that broke off early.
    pid_t pid_ = -1;
    int output_ = -1;
};

// The arguments of the script's "# run:" line.
std::vector<std::string> RunLineOf(const std::string& path) {
    std::istringstream lines(testing_support::ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        // The first matching line wins and later ones are not looked at.
        if (!line.starts_with("# run:")) continue;
        // Drops the six characters of "# run:" and splits the rest at white space. Quotes have no
        // meaning here, so an argument on that line cannot contain a space.
        std::istringstream words(line.substr(6));
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        return args;
    }
    // Without a run line the caller gets no arguments, and its search for --feed-url then fails
    // the test.
    return {};
}

TEST_F(CrossPromotionRun, TheScriptPlaysAsItsFirstLinesSayAgainstTheFeedServerBesideIt) {
    // Lives to the end of the test, so the server is still answering while the game runs.
    const ScriptFeedServer helper;
    ASSERT_FALSE(helper.url.empty()) << "serve_cross_promotion_feed.py did not start";
    std::vector<std::string> args = RunLineOf(kScript);
    const auto feedFlag = std::find(args.begin(), args.end(), "--feed-url");
    ASSERT_NE(feedFlag, args.end());
    ASSERT_NE(feedFlag + 1, args.end());
    // The address written in the script is checked before it is replaced; otherwise the run line
    // could drift away from the helper's usual port unnoticed.
    EXPECT_EQ(*(feedFlag + 1), "http://127.0.0.1:8000/") << "the helper's own port";
    *(feedFlag + 1) = helper.url;  // this run's port is a free one
    // Comes after the replacement because inserting may reallocate the vector and invalidate
    // feedFlag.
    args.insert(args.end(), {"--data-dir", data.path().string(), "--script", kScript});
    // Does not use the fixture's Run, which would add its own seed and feed; here the script's run
    // line has to supply what the script needs.
    const auto run = GameProcess::Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(run.out, HasSubstr(" url https://store.example.com/game3\n"));
}

TEST_F(CrossPromotionRun, StorePagesThatAre404sOpenNothingAndEachActivationAsksOnceForItsPage) {
    feed = server.Url("");  // the final slash is added
    // The body is a well-formed store address on purpose: if the game ignored the status and used
    // the text, a link would open and the script's last check would fail.
    Answer("PsURL.txt", 404, "https://store.example.com/not-found");
    // The sizes give away the slots: on the first activation 48x48 is slot 1 and 24x72 is slot 3;
    // after the garage 40x20 on CPTile1 is slot 2. These picks depend on kSeed.
    const auto run = Run(kToMenu +
                         "expect picture CPTile1 48x48\nexpect picture CPTile2 24x72\n"
                         "click CPTile1\nclick CPTile2\n" +
                         kGarageAndBack + "expect picture CPTile1 40x20\nclick CPTile1\nexpect no-url\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, Not(HasSubstr(" url ")));
    // The manager's four, then one per tile and activation for the slot it shows (1 and 3, then 2 and 1).
    const std::vector<std::string> pages = RequestsEndingWith("PsURL.txt");
    // Four requests from the manager, two from the first activation and two from the second.
    ASSERT_EQ(pages.size(), 8u);
    // The two tiles ask at about the same time, so the order within a pair is left open; just the
    // pairs themselves follow each other.
    EXPECT_THAT(std::vector<std::string>(pages.begin() + 4, pages.begin() + 6),
                ::testing::UnorderedElementsAre(std::string(kFolders[1]) + "PsURL.txt",
                                                std::string(kFolders[3]) + "PsURL.txt"));
    EXPECT_THAT(std::vector<std::string>(pages.begin() + 6, pages.end()),
                ::testing::UnorderedElementsAre(std::string(kFolders[2]) + "PsURL.txt",
                                                std::string(kFolders[1]) + "PsURL.txt"));
}

TEST_F(CrossPromotionRun, WithoutUsableImagesTheTilesStayEmptyAndCannotBePressed) {
    const std::string checks =
        "expect picture CPTile1 none\nexpect picture CPTile2 none\n"
        "expect inactive MenuCanvas/Menu/MainMenu/CPTile1/AdBadge\n"
        "expect inactive MenuCanvas/Menu/MainMenu/CPTile2/AdBadge\nclick CPTile1\n";
    // Two ways to end up without a picture: first the addresses are good but the bytes behind them
    // are no image, then the addresses themselves are missing. The garbage pictures stay served
    // during the second round.
    for (const bool garbage : {true, false}) {
        if (garbage) {
            for (int i = 0; i < 4; ++i)
                server.Serve(ImagePath(i), LoopbackServer::Reply(200, "OK", "no picture here", "image/png"));
        } else {
            Answer("ImgUrl.txt", 404, "not found");
        }
        const auto run = Run(kToMenu + checks);
        // Every check holds up to the press, which finds the button not interactable.
        EXPECT_EQ(run.exitCode, 3) << garbage << run.err;
        EXPECT_THAT(run.err, HasSubstr(":12: click CPTile1")) << garbage;
        // The next run starts from a first launch again.
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry.path());
    }
}

// The preference is written by a separate process into the same data folder, so the run finds it
// there from its launch on.
TEST_F(CrossPromotionRun, ClassicRemoveAdsHidesTheTilesAndTheServerSeesOnlyTheManager) {
    ASSERT_EQ(
        GameProcess::Run({"--data-dir", data.path().string(), "prefs", "set", "removeads", "1"}).exitCode, 0);
    const auto run = Run(kToMenu + "expect inactive CPTile1\nexpect inactive CPTile2\n" + kGarageAndBack +
                         "expect inactive CPTile1\nclick SimpleParkingButton\nexpect inactive CPTile3\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Four slots times three files: the setting hides the tiles but does not stop the manager's
    // fetch, and one more request would mean that a hidden tile fetched for itself.
    EXPECT_EQ(server.Requests().size(), 12u);
}

TEST_F(CrossPromotionRun, WithoutAFeedSettingNothingIsFetchedAndTheTilesStayEmpty) {
    const std::string empty =
        "expect picture CPTile1 none\nexpect picture CPTile2 none\n"
        "expect inactive MenuCanvas/Menu/MainMenu/CPTile1/AdBadge\nexpect no-url\n";
    feed.clear();
    // Covers both ways into the menu: a normal launch that goes through the splash scene, and a
    // direct start with --scene, where the script has no earlier scenes to click through and just
    // waits.
    for (const std::vector<std::string>& start : {std::vector<std::string>{}, {"--scene", "Menu"}}) {
        const auto run = Run(start.empty() ? kToMenu + empty : "wait 1\n" + empty, start);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, Not(HasSubstr(" error ")));
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry.path());
    }
    // The server was up with a full feed during both runs, so an empty list shows that nothing was
    // asked, not that nothing could be reached.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CrossPromotionRun, StartingInTheMenuFetchesTheFeedAsALaunchDoesAndTheTilesShowIt) {
    // One size for every picture, so that the check holds whichever slot a tile picks.
    for (int i = 0; i < 4; ++i)
        server.Serve(ImagePath(i),
                     LoopbackServer::Reply(200, "OK", testing_support::PngFile::Plain(32, 32), "image/png"));
    // A direct start has no AcceptButton and no splash scene, so this script replaces kToMenu and
    // begins at the difficulty panel.
    const auto run =
        Run("wait 0.5\nclick MenuCanvas/DifficulityPanel/ConfirmButton\n"
            "expect picture CPTile1 32x32\nexpect active MenuCanvas/Menu/MainMenu/CPTile1/AdBadge\n"
            "expect picture CPTile2 32x32\nclick CPTile1\n" +
                kGarageAndBack + "click SimpleParkingButton\nexpect picture CPTile3 32x32\n",
            {"--scene", "Menu"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // Stops before the slot number, because the test does not fix which slot CPTile1 picks.
    EXPECT_THAT(run.out, HasSubstr(" url https://store.example.com/game"));
    // The manager's twelve, before the menu came: every tile found its slot cached.
    EXPECT_EQ(server.Requests().size(), 12u);
    // Together with the total of twelve this rules out a picture loaded twice in place of some
    // other file.
    EXPECT_EQ(RequestsEndingWith(".png").size(), 4u);
}

TEST_F(CrossPromotionRun, AFeedServerThatNeverAnswersLeavesTheGameRunningOnGameTime) {
    for (const char* folder : kFolders)
        for (const char* file : {"PsURL.txt", "ImgUrl.txt"})
            server.Serve(std::string(folder) + file, LoopbackServer::Stall());
    // Every request holds its answer for the whole run, far past the 30-s time-out of a request: frames that
    // waited for them would not reach the menu within the test's time.
    const auto run =
        Run(kToMenu + "expect picture CPTile1 none\nexpect picture CPTile2 none\n" + kGarageAndBack +
            "click SimpleParkingButton\nexpect active LevelPanel\nexpect picture CPTile3 none\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(run.out, HasSubstr(" scene Menu\n"));
    EXPECT_THAT(run.out, Not(HasSubstr(" url ")));
    // Both of the manager's chains are waiting for their first answer, and the tiles for theirs.
    EXPECT_THAT(server.Requests(), ::testing::Contains(std::string(kFolders[0]) + "PsURL.txt"));
    EXPECT_THAT(server.Requests(), ::testing::Contains(std::string(kFolders[0]) + "ImgUrl.txt"));
    // The manager's two chains are stuck on their first file and account for two requests;
    // whatever goes beyond that was sent by the tiles.
    EXPECT_GT(server.Requests().size(), 2u);
}

TEST_F(CrossPromotionRun, AHostileFeedIsRefusedWithinASmallMemory) {
    using testing_support::PngFile;
    using testing_support::ZeroDeflate;
    // 64 MiB expressed in kilobytes, the unit of peakKilobytes.
    constexpr long kMemoryKilobytes = 64 * 1024;
    // Sets the gzip header as the start of the body and deflate blocks as the part to repeat, with
    // the same count of 0 as the never-ending bodies below. Few bytes on the wire unpack to very
    // many, so a limit on the received size alone would not hold the memory down.
    auto gzipBomb = [] {
        LoopbackServer::Answer answer =
            LoopbackServer::Repeated(ZeroDeflate::Blocks(1 << 20), 0, "image/png");
        answer.body = ZeroDeflate::GzipHeader();
        answer.headers = {"Content-Encoding: gzip"};
        return answer;
    };
    // 65,536 bytes; repeated 800 times that is 52,428,800 bytes, the 50 MB of the first feed.
    const std::string chunk(64 << 10, 'a');
    struct Feed {
        std::string name;
        LoopbackServer::Answer text;     // the store pages, and the picture addresses of slots 2 and 3
        LoopbackServer::Answer picture;  // the pictures of slots 0 and 1
    };
    // Each feed attacks a different limit: received size, unpacked size, a body without end, and
    // decoded size. The last is a small file, but 8192 x 8192 pixels at four bytes each need 256
    // MiB, four times the memory allowed.
    const std::vector<Feed> feeds = {
        {"50-MB bodies", LoopbackServer::Repeated(chunk, 800),
         LoopbackServer::Repeated(chunk, 800, "image/png")},
        {"gzip bombs", gzipBomb(), gzipBomb()},
        {"never-ending bodies", LoopbackServer::Repeated(chunk, 0),
         LoopbackServer::Repeated(chunk, 0, "image/png")},
        {"8192-pixel pictures", LoopbackServer::Reply(200, "OK", "https://store.example.com/game"),
         LoopbackServer::Reply(200, "OK", PngFile::Blank(8192, 8192), "image/png")},
    };
    // The log check belongs to the script, so exit code 0 also covers that a refusal was reported
    // and not just swallowed.
    const std::string script = kToMenu + "expect picture CPTile1 none\nexpect picture CPTile2 none\n" +
                               kGarageAndBack + "click SimpleParkingButton\nexpect picture CPTile3 none\n" +
                               "expect log Cross-promotion: refused\n";
    for (const Feed& hostile : feeds) {
        // Slots 0 and 1 keep their good picture addresses so that the game gets as far as the
        // hostile picture; slots 2 and 3 are already hostile in the address text. All four link
        // texts are hostile.
        for (int i = 0; i < 4; ++i) {
            server.Serve(std::string(kFolders[i]) + "PsURL.txt", hostile.text);
            if (i < 2)
                server.Serve(ImagePath(i), hostile.picture);
            else
                server.Serve(std::string(kFolders[i]) + "ImgUrl.txt", hostile.text);
        }
        const auto run = Run(script);
        EXPECT_EQ(run.exitCode, 0) << hostile.name << ": " << run.err;
        if (kMemoryMeasured) {
            EXPECT_LT(run.peakKilobytes, kMemoryKilobytes) << hostile.name;
        }
        EXPECT_THAT(run.out, Not(HasSubstr(" url "))) << hostile.name;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry.path());
    }
}

TEST_F(CrossPromotionRun, ABadFeedAddressOrPictureSizeIsBadInput) {
    // The literals with \x9b are split because a hex escape swallows all hex digits that follow:
    // "\x9b31" would be read as one escape and not as the byte 0x9b followed by "31".
    for (const std::string url :
         {"ftp://127.0.0.1/", "127.0.0.1/feed/", "http://", "http://a b/", "file:///tmp/",
          "http://a\xc2\x9b"
          "31m/",
          "http://a\xc2\x85/"}) {
        // Goes past the fixture's Run, which would add a valid --feed-url of its own. The short
        // --seconds keeps the run brief should an address be accepted.
        const auto run =
            GameProcess::Run({"--data-dir", data.path().string(), "--feed-url", url, "--seconds", "1"});
        EXPECT_EQ(run.exitCode, 2) << url;
        EXPECT_THAT(run.err, HasSubstr("--feed-url")) << url;
        EXPECT_THAT(run.err, Not(HasSubstr("\xc2"))) << "control characters are echoed escaped";
    }
    // One address is checked for its full echo: the two raw bytes must appear as the visible text
    // \xc2\x9b while the rest stays readable.
    const auto c1 = GameProcess::Run({"--data-dir", data.path().string(), "--feed-url",
                                      "http://a\xc2\x9b"
                                      "31m/",
                                      "--seconds", "1"});
    EXPECT_THAT(c1.err, HasSubstr("(it holds a control character): http://a\\xc2\\x9b31m/"));
    // Covers a wrong separator, a zero, a missing side, a negative number and a third number. Exit
    // code 2 tells a malformed size from a picture that merely differs.
    for (const std::string size : {"10by3", "0x4", "x4", "4x", "-3x2", "3x2x1"}) {
        const auto run = Run("expect picture CPTile1 " + size + "\n");
        EXPECT_EQ(run.exitCode, 2) << size;
        EXPECT_THAT(run.err, HasSubstr("WIDTHxHEIGHT")) << size;
    }
}

}  // namespace
}  // namespace app_tests
