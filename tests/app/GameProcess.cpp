#include "tests/app/GameProcess.h"

#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace app_tests {

using testing_support::ReadFile;

namespace {

// Starts `argv` with the given file actions; the pid, or throws.
pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, Output output) : output_(output) {
    std::vector<std::string> argv = {PARKING_GAME_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string out = (dir_.path() / "stdout").string();
    const std::string err = (dir_.path() / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int ends[2] = {-1, -1};
    if (output == Output::Pipe && ::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output == Output::Pipe)
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    try {
        pid = Spawn(argv, actions);
    } catch (...) {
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
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) ::close(pipe_);
}

std::string GameProcess::OutputSoFar() const {
    return ReadFile(dir_.path() / "stdout");
}

bool GameProcess::ReadMore() {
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
    while (piped_.find(text) == std::string::npos && ReadMore()) {
    }
    return piped_;
}

void GameProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

GameProcess::Result GameProcess::Finish() {
    Result result;
    while (ReadMore()) {
    }
    if (pipe_ >= 0) ::close(pipe_);
    pipe_ = -1;
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    result.out = output_ == Output::Pipe ? piped_ : ReadFile(dir_.path() / "stdout");
    result.err = ReadFile(dir_.path() / "stderr");
    return result;
}

GameProcess::Result GameProcess::Run(const std::vector<std::string>& args) {
    return GameProcess(args).Finish();
}

}  // namespace app_tests
