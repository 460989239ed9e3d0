/*
 * Reads the engine's reachability value afresh on each call; nothing is cached.
 */
#include "sdk/reachability/InternetStatus.h"

#include "engine/Application.h"

namespace sdk {

bool InternetStatus::IsOnline() {
    return engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

}  // namespace sdk
