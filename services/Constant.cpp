#include "services/Constant.h"

#include "sdk/firebase/FirebaseAnalytics.h"
#include "services/Logging.h"

void Constant::LogDesignEvent(const std::string& eventName) {
    Logging::Log("event Is:: " + eventName);
    sdk::FirebaseAnalytics::LogEvent(eventName);
}
