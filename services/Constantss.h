#pragma once

#include <string>

/// Values set once at program start; nothing reads them.
class Constantss {
public:
    static std::string adsRemoteConfigStatus;  ///< "1"
    static bool isGamePaused;                  ///< false
    static bool isAdPlaying;                   ///< false
    static bool showInterstitial;              ///< true
};
