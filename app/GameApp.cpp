/*
 * Picks between a `prefs` command and a game run from the parsed command line and turns the
 * outcome into the process exit code.
 */
#include "app/GameApp.h"

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Extensions.h"
#include "app/GameLoop.h"
#include "app/PrefsCommand.h"

namespace app {

int GameApp::Main(int argc, const char* const* argv) {
    try {
        Extensions::RegisterAll();
        CommandLine commandLine;
        // When Parse yields a code, neither branch below runs and that code ends the process.
        if (const auto code = commandLine.Parse(argc, argv)) return ToInt(*code);
        if (commandLine.command() == CommandLine::Command::Prefs)
            return ToInt(PrefsCommand::Run(commandLine.prefs(), std::cout, std::cerr));
        return ToInt(GameLoop(commandLine.run()).Run());
    } catch (const std::exception& e) {
        std::cerr << "parking-game: unexpected error: " << e.what() << "\n";
        return ToInt(ExitCode::Failure);
    }
}

}  // namespace app
