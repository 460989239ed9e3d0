#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

class AdsManager;
class AppOpenAdController;

/// A fresh engine with the start-up scene's ads manager built into the test scene.
class ServicesTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    AdsManager* manager = nullptr;
    AppOpenAdController* appOpen = nullptr;

    /// Builds the manager and its children as the start-up scene has them; nothing has started yet.
    void Build();
    /// Builds and runs until the services have started and the first loads have filled.
    void StartUp();

public:
    /// Transcript lines of that kind whose detail starts with the words of `prefix`.
    static int Count(const std::string& kind, const std::string& prefix);
    /// The details of that kind, in order.
    static std::vector<std::string> Details(const std::string& kind);
    /// The game time of the first such line, or -1.
    static double TimeOf(const std::string& kind, const std::string& prefix);

protected:
    /// Runs frames until such a line has been written (true) or `maxSeconds` passed (false).
    bool RunUntil(const std::string& kind, const std::string& prefix, float maxSeconds = 10.0f);

public:
    /// Clears the captured transcript and log, so that a test looks only at what follows.
    static void ForgetSoFar();
};
