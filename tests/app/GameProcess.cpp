/*
 * Starts the game with posix_spawn, gathers its stdout and stderr, and collects its exit status.
 * The constructor leaves a positive pid_ for a child not yet collected and, in pipe mode, an open
 * read end in pipe_; Finish drains the pipe, waits, reads the files in dir_ and resets both to -1.
 * The destructor relies on those values to kill and reap a child that was never finished.
 */
#include "tests/app/GameProcess.h"

#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves this declaration to the program; passing it on gives the child the test's
// environment.
extern char** environ;

namespace app_tests {

using testing_support::ReadFile;

namespace {

// Starts `argv` with the given file actions; the pid, or throws.
pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t& actions) {
    // posix_spawn wants mutable char pointers, so they point into this copy, which must stay
    // unchanged until the call returns.
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number and does not search PATH, so argv[0] has to be a path.
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// The shell starts the game in the background, tells its pid and ends; the game is then the test's child.
const char* const kStartApart = "out=$1 err=$2; shift 2; \"$@\" </dev/null >\"$out\" 2>\"$err\" & echo $!";

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, Output output, Launch launch)
    : output_(output) {
    std::vector<std::string> argv = {PARKING_GAME_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string out = (dir_.path() / "stdout").string();
    const std::string err = (dir_.path() / "stderr").string();
    if (launch == Launch::Measured) {
        // A game whose shell has ended comes to the test, which waits for it and reads its own peak.
        if (output == Output::Pipe) throw std::logic_error("a measured game writes to a file");
        // A process can wait only for its own children. As subreaper the test inherits the game
        // once the shell ends; the setting lasts for the whole process, so one call is enough.
        static const bool adopting = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
        if (!adopting) throw std::runtime_error("cannot adopt the game");
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        // After the script, "sh" becomes $0, `out` $1 and `err` $2; `shift 2` then leaves exactly
        // the game's argv in "$@".
        std::vector<std::string> shell = {"/bin/sh", "-c", kStartApart, "sh", out, err};
        shell.insert(shell.end(), argv.begin(), argv.end());
        pid_t started = -1;
        try {
            started = Spawn(shell, actions);
        } catch (...) {
            ::close(ends[0]);
            ::close(ends[1]);
            posix_spawn_file_actions_destroy(&actions);
            throw;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        pipe_ = ends[0];
        // The game's stdout is redirected to a file, so the shell holds the last write end and the
        // pipe ends when it exits.
        while (ReadMore()) {
        }
        ::close(pipe_);
        pipe_ = -1;
        // The shell's exit hands the game over, so it is awaited before anything waits for the
        // game.
        waitpid(started, nullptr, 0);
        // For "4711\n" atoi stops at the newline and gives 4711; empty output gives 0, which is
        // refused below.
        pid_ = std::atoi(piped_.c_str());
        piped_.clear();
        if (pid_ <= 0) throw std::runtime_error("the game did not start");
        return;
    }
    int ends[2] = {-1, -1};
    if (output == Output::Pipe && ::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output == Output::Pipe)
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Stderr goes to a file in both modes, so only one pipe ever needs draining.
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    try {
        pid = Spawn(argv, actions);
    } catch (...) {
        // A throwing constructor never reaches the destructor, so the descriptors are closed here.
        if (output == Output::Pipe) {
            ::close(ends[0]);
            ::close(ends[1]);
        }
        posix_spawn_file_actions_destroy(&actions);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::Pipe) {
        ::close(ends[1]);
        pipe_ = ends[0];
    }
    pid_ = pid;
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        // SIGKILL cannot be caught, so the wait that follows does not hang on a game that ignores
        // signals.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) ::close(pipe_);
}

std::string GameProcess::OutputSoFar() const {
    return ReadFile(dir_.path() / "stdout");
}

bool GameProcess::ReadMore() {
    // Without a pipe this returns at once, which lets Finish call it in file mode too.
    if (pipe_ < 0) return false;
    char buffer[4096];
    ssize_t got = -1;
    do got = ::read(pipe_, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    if (got <= 0) return false;
    piped_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

const std::string& GameProcess::ReadUntil(const std::string& text) {
    // Searches everything read so far, so a text split across two chunks is still found. The pipe
    // may also end first, so callers must check the result.
    while (piped_.find(text) == std::string::npos && ReadMore()) {
    }
    return piped_;
}

void GameProcess::Signal(int signal) const {
    // The guard matters: kill with pid -1 would signal every process the test is allowed to reach.
    if (pid_ > 0) kill(pid_, signal);
}

bool GameProcess::Ended() const {
    if (pid_ <= 0) return true;
    // With WNOHANG, waitid also returns 0 while the child still runs; si_pid then stays at the
    // zero set here.
    siginfo_t info{};
    // WNOWAIT leaves the ended process to be collected by Finish.
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid != 0;
}

GameProcess::Result GameProcess::Finish() {
    Result result;
    // Draining comes before waiting, because a game blocked on a full pipe would never exit.
    while (ReadMore()) {
    }
    if (pipe_ >= 0) ::close(pipe_);
    pipe_ = -1;
    int status = 0;
    struct rusage usage {};
    if (pid_ > 0 && wait4(pid_, &status, 0, &usage) == pid_) {
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKilobytes = usage.ru_maxrss;  // in kilobytes on Linux
    }
    // The kernel may reuse a collected pid, so it must not be signalled again.
    pid_ = -1;
    result.out = output_ == Output::Pipe ? piped_ : ReadFile(dir_.path() / "stdout");
    result.err = ReadFile(dir_.path() / "stderr");
    return result;
}

GameProcess::Result GameProcess::Run(const std::vector<std::string>& args) {
    return GameProcess(args).Finish();
}

}  // namespace app_tests
