/*
 * Holds the application's state in static members that code reads and sets directly. Opened links
 * and settings screens are not launched from here: each request goes into a list and to the
 * transcript.
 */
#include "engine/Application.h"

#include "engine/Transcript.h"

namespace engine {

std::string Application::version = "1.0";
std::string Application::identifier = "com.example.parkinggame";
std::string Application::productName = "Parking Game";
std::filesystem::path Application::persistentDataPath;
NetworkReachability Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
bool Application::isPaused = false;
bool Application::isFocused = true;
bool Application::isQuitting = false;
int Application::targetFrameRate = -1;
int Application::systemMemorySize = 4096;
std::vector<std::string> Application::openedUrls;
std::vector<std::string> Application::openedSettings;
Event<bool> Application::pauseChanged;
Event<> Application::quitting;
Event<> Application::lowMemory;

void Application::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    Transcript::Write("url", url);
}

void Application::OpenSettings(const std::string& screen) {
    openedSettings.push_back(screen);
    Transcript::Write("url", "settings:" + screen);
}

// Only raises the flag; the `quitting` event is not raised here.
void Application::Quit() {
    isQuitting = true;
}

// Puts back the starting values, except for the identifier, the product name and the data folder,
// which keep what was set. Clearing the events drops their listeners, so code that still needs
// them must subscribe again.
void Application::Reset() {
    version = "1.0";
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    isPaused = false;
    isFocused = true;
    isQuitting = false;
    targetFrameRate = -1;
    systemMemorySize = 4096;
    openedUrls.clear();
    openedSettings.clear();
    pauseChanged.Clear();
    quitting.Clear();
    lowMemory.Clear();
}

}  // namespace engine
