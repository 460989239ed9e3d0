// The command line on any argument list (arguments separated by NUL bytes): it parses, or refuses with
// exit 2 and escaped messages, and nothing escapes it.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Extensions.h"
#include "engine/Debug.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::logEnabled = false;
    app::Extensions::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = {"parking-game"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());

    // What the command line prints is caught, to be checked and kept off the fuzzer's own output.
    std::ostringstream out, err;
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    std::optional<app::ExitCode> code;
    {
        app::CommandLine commandLine;
        code = commandLine.Parse(static_cast<int>(argv.size()), argv.data());
        if (!code && commandLine.command() == app::CommandLine::Command::Run) {
            const app::RunOptions& run = commandLine.run();
            if (run.frameRate < 1.0 || run.frameRate > 1000.0) fuzz::Fail("a frame rate out of range");
            if (run.seconds && !(*run.seconds >= 0.0 && *run.seconds <= 1e7))
                fuzz::Fail("seconds out of range");
        }
    }
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    if (code == app::ExitCode::BadInput) {
        const std::string message = err.str();
        fuzz::RequireEscaped(message, "command line");
        if (message.empty() || message.find('\n') != message.size() - 1)
            fuzz::Fail("a refusal that is not one line: " + message);
    }
    return 0;
}
