#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

/// A fresh data folder and a folder for play scripts, and runs of the binary on them.
class GameFolders : public ::testing::Test {
protected:
    /// Runs the binary on the data folder with these arguments.
    GameProcess::Result Game(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return GameProcess::Run(args);
    }
    /// Writes the script to "test.play" and plays it with these further arguments.
    GameProcess::Result Play(const std::string& script, std::vector<std::string> args = {}) const {
        args.insert(args.begin(), {"--script", files.Write("test.play", script).string()});
        return Game(args);
    }

    testing_support::TempDir data;
    testing_support::TempDir files;
};

}  // namespace app_tests
