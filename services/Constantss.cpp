#include "services/Constantss.h"

#include "engine/Statics.h"

std::string Constantss::adsRemoteConfigStatus = "1";
bool Constantss::isGamePaused = false;
bool Constantss::isAdPlaying = false;
bool Constantss::showInterstitial = true;
// Reset by swapping in a fresh string: assigning the literal in place trips a false GCC 12 -Wrestrict.
const bool constantssReset =
    engine::Statics::Register([] { std::string("1").swap(Constantss::adsRemoteConfigStatus); });
ENGINE_RESET_STATIC(Constantss::isGamePaused, false);
ENGINE_RESET_STATIC(Constantss::isAdPlaying, false);
ENGINE_RESET_STATIC(Constantss::showInterstitial, true);
