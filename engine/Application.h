#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

/// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Facts and facilities of the running application and its device.
class Application {
public:
    static std::string version;     ///< the app's version text
    static std::string identifier;  ///< the app's package identifier
    static std::string productName;
    static std::filesystem::path persistentDataPath;  ///< the data folder (the store lives here)
    static NetworkReachability internetReachability;
    static bool isPaused;
    static bool isFocused;
    static bool isQuitting;
    static int targetFrameRate;
    static int systemMemorySize;                     ///< device memory in MB
    static std::vector<std::string> openedUrls;      ///< every OpenURL, in order
    static std::vector<std::string> openedSettings;  ///< every system settings screen opened (e.g. "wifi")

    /// Opens a link in the browser or store (recorded and printed).
    static void OpenURL(const std::string& url);
    /// Opens a system settings screen by name, e.g. "wifi" (recorded and printed).
    static void OpenSettings(const std::string& screen);
    /// Asks the application to end after this frame.
    static void Quit();

    static Event<bool> pauseChanged;  ///< raised with true on pause and false on resume
    static Event<> quitting;          ///< raised once when the application quits
    static Event<> lowMemory;         ///< the device reports low memory

    static void Reset();
};

}  // namespace engine
