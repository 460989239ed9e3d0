#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

class AdsManager;
namespace frontend {
class MenuManager;
}

/// A fresh engine with the game's first scenes in the build order: the privacy notice, the splash, the menu
/// and a parking scene ("Gameplay_Factory"), the real one or an empty stand-in.
class FrontendTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;

    /// Puts the scenes into the build order (the real parking scene when asked: it is large).
    static void RegisterScenes(bool realParkingScene = false);
    /// Adds an empty scene of that name to the build order (a mode that has a scene now).
    static void AddEmptyScene(const std::string& name);
    /// Builds the advertising manager into the test scene and runs until its services are up, so that
    /// analytics events are sent and the rewarded formats are loaded.
    AdsManager* StartServices();
    /// Loads the menu now, runs its first frame, and answers its controller.
    frontend::MenuManager* OpenMenu();

    /// Runs frames until the active scene has that name (true) or `maxSeconds` passed (false).
    bool RunUntilScene(const std::string& name, float maxSeconds = 10.0f);
    /// Runs frames until `done` holds (true) or `maxSeconds` passed (false).
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f);

public:
    /// The name of the active scene ("" when none).
    static std::string ActiveScene();
    /// True when the analytics event was sent.
    static bool EventSent(const std::string& name);
    /// The analytics events sent so far, in order.
    static std::vector<std::string> Events();
    /// Forgets the transcript and log so far.
    static void ForgetSoFar();
    /// True when the object (by name or path, inactive ones too) exists and is active in the hierarchy.
    static bool Active(const std::string& nameOrPath);
    /// Presses the button on the object, as a tap would; false when there is none or it takes no input.
    static bool Click(const std::string& nameOrPath);
    /// The object by name or path (inactive ones too); fails the test when it is missing.
    static engine::GameObject& Object(const std::string& nameOrPath);
};
