#pragma once

#include <functional>
#include <string>

namespace sdk {

/// How the attribution SDK starts; everything is off unless set.
struct SolarEngineConfig {
    bool logEnabled = false;               ///< the SDK writes its own log lines
    bool isDebugModel = false;             ///< debug mode: reports go to the test console
    bool isGDPRArea = false;               ///< the user is in the GDPR area
    bool isCoppaEnabled = false;           ///< the app is directed at children (COPPA)
    bool isKidsAppEnabled = false;         ///< the app is a kids' app
    bool isEnable2GReporting = false;      ///< reports are sent over 2G too
    bool deferredDeepLinkEnabled = false;  ///< ask for a deferred deep link
    double waitingIntervalSeconds = 0.0;   ///< how long to wait for a tracking permission (0: none)
    std::function<void(int code, const std::string& data)>
        attributionCallback;                              ///< the install's attribution
    std::function<void(int code)> initCompletedCallback;  ///< the initialisation's result; 0 is success
};

}  // namespace sdk
