/*
 * Turns ad-step enum members into analytics event names and sends them. GA_Log asks EventName for
 * the text, which comes from a constant table indexed by the member's numeric value, and passes
 * any non-empty result to LogGAEvent, which forwards it to Constant. An empty name is the signal
 * for "send nothing" all along this path. No state is kept between calls, so the table's agreement
 * with the enum's order is what the whole helper depends on.
 */
#include "services/AdmobGA_Helper.h"

#include <array>
#include <cstddef>

#include "engine/Debug.h"
#include "services/Constant.h"

namespace {

// Must equal the number of AdmobGAEvents members, and the table's rows must stay in the enum's
// order. A row too many fails to compile, but a row too few does not: the array fills its tail
// with nullptr and the members there fall silent. Inserting or moving a member without its row
// shifts the names after it, so those events would be sent under a neighbour's name. The first row
// is index 0 and the last, RewardOFline, is index 164.
constexpr std::size_t kMemberCount = 165;

// The event name of every member, in value order; nullptr where the member sends nothing.
constexpr std::array<const char*, kMemberCount> kEventNames = {
    "Admob_Initializing",             // Initializing
    "Admob_Initialized",              // Initialized
    "Admob_iAd_Request_H_Ecpm",       // LoadInterstitialHighAd
    "Admob_iAd_Request_M_Ecpm",       // LoadInterstitialMediumAd
    "Admob_iAd_Request_L_Ecpm",       // LoadInterstitialLowAd
    "Admob_vAd_Request_H_Ecpm",       // LoadVideoAd_High_ECPM
    "Admob_vAd_Request_M_Ecpm",       // LoadVideoAd_Medium_ECPM
    "Admob_vAd_Request_L_Ecpm",       // LoadVideoAd_Low_ECPM
    "Admob_rAd_Request_H_Ecpm",       // LoadRewardedAd_H_Ecpm
    "Admob_rAd_Request_M_Ecpm",       // LoadRewardedAd_M_Ecpm
    "Admob_rAd_Request_L_Ecpm",       // LoadRewardedAd_L_Ecpm
    nullptr,                          // LoadRewardedInterstitialAd
    "Admob_iAd_Loaded_H_Ecpm",        // InterstitialAdLoadedHigh
    "Admob_iAd_Loaded_M_Ecpm",        // InterstitialAdLoadedMedium
    "Admob_iAd_Loaded_L_Ecpm",        // InterstitialAdLoadedLow
    "Admob_vAd_Loaded_H_ECPM",        // VideoAdLoaded_H_ECPM
    "Admob_vAd_Loaded_M_ECPM",        // VideoAdLoaded_M_ECPM
    "Admob_vAd_Loaded_L_ECPM",        // VideoAdLoaded_L_ECPM
    "Admob_rAd_Loaded_H_Ecpm",        // RewardedAdLoaded_H_Ecpm
    nullptr,                          // RewardedAdLoaded_M_Ecpm
    nullptr,                          // RewardedAdLoaded_L_Ecpm
    "Admob_iAd_ShowCall_H_Ecpm",      // ShowInterstitialAdHigh
    "Admob_iAd_ShowCall_M_Ecpm",      // ShowInterstitialAdMedium
    "Admob_iAd_ShowCall_L_Ecpm",      // ShowInterstitialAdLow
    nullptr,                          // ShowInterstitialAdHigh_Offline
    nullptr,                          // ShowInterstitialAdMedium_Offline
    nullptr,                          // ShowInterstitialAdLow_Offline
    "Admob_vAd_ShowCall_H_Ecpm",      // ShowVideoAd_H_ECPM
    "Admob_vAd_ShowCall_M_Ecpm",      // ShowVideoAd_M_ECPM
    "Admob_vAd_ShowCall_L_Ecpm",      // ShowVideoAd_L_ECPM
    "Admob_rAd_ShowCall_H_Ecpm",      // ShowRewardedAd_H_Ecpm
    "Admob_rAd_ShowCall_M_Ecpm",      // ShowRewardedAd_M_Ecpm
    "Admob_rAd_ShowCall_L_Ecpm",      // ShowRewardedAd_L_Ecpm
    nullptr,                          // ShowRewardedInterstitialAd
    "Admob_iAd_WillDisplay_H_Ecpm",   // InterstitialAdWillDisplayHigh
    "Admob_iAd_WillDisplay_M_Ecpm",   // InterstitialAdWillDisplayMedium
    "Admob_iAd_WillDisplay_L_Ecpm",   // InterstitialAdWillDisplayLow
    "Admob_vAd_WillDisplay_H_Ecpm",   // VideoAdWillDisplay_H_ECPM
    "Admob_vAd_WillDisplay_M_Ecpm",   // VideoAdWillDisplay_M_ECPM
    "Admob_vAd_WillDisplay_L_Ecpm",   // VideoAdWillDisplay_L_ECPM
    "Admob_rAd_WillDisplay_H_Ecpm",   // RewardedAdWillDisplay_H_Ecpm
    "Admob_rAd_WillDisplay_M_Ecpm",   // RewardedAdWillDisplay_M_Ecpm
    "Admob_rAd_WillDisplay_L_Ecpm",   // RewardedAdWillDisplay_L_Ecpm
    nullptr,                          // RewardedInterstitialAdWillDisplay
    "Admob_iAd_Displayed_H_Ecpm",     // InterstitialAdDisplayedHigh
    "Admob_iAd_Displayed_M_Ecpm",     // InterstitialAdDisplayedMedium
    "Admob_iAd_Displayed_L_Ecpm",     // InterstitialAdDisplayedLow
    "Admob_vAd_Displayed_H_Ecpm",     // VideoAdDisplayed_H_ECPM
    "Admob_vAd_Displayed_M_Ecpm",     // VideoAdDisplayed_M_ECPM
    "Admob_vAd_Displayed_L_Ecpm",     // VideoAdDisplayed_L_ECPM
    "Admob_rAd_Displayed_H_Ecpm",     // RewardedAdDisplayed_H_Ecpm
    "Admob_rAd_Displayed_M_Ecpm",     // RewardedAdDisplayed_M_Ecpm
    "Admob_rAd_Displayed_L_Ecpm",     // RewardedAdDisplayed_L_Ecpm
    nullptr,                          // RewardedInterstitialAdDisplayed
    "Admob_iAd_NoInventory_H_Ecpm",   // InterstitialAdNoInventoryHigh
    "Admob_iAd_NoInventory_M_Ecpm",   // InterstitialAdNoInventoryMedium
    "Admob_iAd_NoInventory_L_Ecpm",   // InterstitialAdNoInventorylow
    "Admob_vAd_NoInventory_H_Ecpm",   // VideoAdNoInventory_H_ECPM
    "Admob_vAd_NoInventory_M_Ecpm",   // VideoAdNoInventory_M_ECPM
    "Admob_vAd_NoInventory_L_Ecpm",   // VideoAdNoInventory_L_ECPM
    "Admob_rAd_NoInventory_H_Ecpm",   // RewardedAdNoInventory_H_ECPM
    "Admob_rAd_NoInventory_M_Ecpm",   // RewardedAdNoInventory_M_ECPM
    "Admob_rAd_NoInventory_L_Ecpm",   // RewardedAdNoInventory_L_ECPM
    "Admob_rAd_Started_H_Ecpm",       // RewardedAdStarted_H_ECPM
    "Admob_rAd_Started_M_Ecpm",       // RewardedAdStarted_M_ECPM
    "Admob_rAd_Started_L_Ecpm",       // RewardedAdStarted_L_ECPM
    "Admob_rAd_Reward_H_Ecpm",        // RewardedAdReward_H_ECPM
    "Admob_rAd_Reward_M_Ecpm",        // RewardedAdReward_M_ECPM
    nullptr,                          // RewardedAdReward_L_ECPM
    nullptr,                          // RewardedInterstitialAdReward
    "Admob_iAd_Clicked",              // InterstitialAdClicked
    "Admob_vAd_Clicked",              // VideoAdClicked
    "Admob_rAd_Clicked",              // RewardedAdClicked
    "Admob_iAd_Closed_H_Ecpm",        // InterstitialAdClosed_High_ECPM
    "Admob_iAd_Closed_M_Ecpm",        // InterstitialAdClosed_Medium_ECPM
    "Admob_iAd_Closed_L_Ecpm",        // InterstitialAdClosed_Low_ECPM
    "Admob_vAd_Closed_H_Ecpm",        // VideoAdClosed_High_ECPM
    "Admob_vAd_Closed_M_Ecpm",        // VideoAdClosed_Medium_ECPM
    "Admob_vAd_Closed_L_Ecpm",        // VideoAdClosed_Low_ECPM
    "Admob_rAd_Closed_H_Ecpm",        // RewardedAdClosed_H_ECPM
    "Admob_rAd_Closed_M_Ecpm",        // RewardedAdClosed_M_ECPM
    "Admob_rAd_Closed_L_Ecpm",        // RewardedAdClosed_L_ECPM
    nullptr,                          // RewardedInterstitialAdClosed
    "Admob_Adapters_Initialized",     // AdaptersInitialized
    "Admob_Adapters_NotInitialized",  // AdaptersNotInitialized
    "Admob_rAd_RewardFailedToShow",   // RewardedAdFailedToShow
    "Admob_SB_Request_H_Ecpm",        // LoadSmallBanner_H_Ecpm
    "Admob_SB_Request_M_Ecpm",        // LoadSmallBanner_M_Ecpm
    "Admob_SB_Request_L_Ecpm",        // LoadSmallBanner_L_Ecpm
    "Admob_AB_Request_H_Ecpm",        // LoadSmallAdaptiveBanner_H_Ecpm
    "Admob_AB_Request_M_Ecpm",        // LoadSmallAdaptiveBanner_M_Ecpm
    "Admob_AB_Request_L_Ecpm",        // LoadSmallAdaptiveBanner_L_Ecpm
    "Admob_SMB_Request_H_Ecpm",       // LoadSmallSmartBanner_H_Ecpm
    "Admob_SMB_Request_M_Ecpm",       // LoadSmallSmartBanner_M_Ecpm
    "Admob_SMB_Request_L_Ecpm",       // LoadSmallSmartBanner_L_Ecpm
    "Admob_MB_Request_H_Ecpm",        // LoadMediumBanner_H_Ecpm
    "Admob_MB_Request_M_Ecpm",        // LoadMediumBanner_M_Ecpm
    "Admob_MB_Request_L_Ecpm",        // LoadMediumBanner_L_Ecpm
    "Admob_SB_ShowCall_H_Ecpm",       // ShowSmallBanner_H_Ecpm
    "Admob_SB_ShowCall_M_Ecpm",       // ShowSmallBanner_M_Ecpm
    "Admob_SB_ShowCall_L_Ecpm",       // ShowSmallBanner_L_Ecpm
    "Admob_AB_ShowCall_H_Ecpm",       // ShowSmallAdaptiveBanner_H_Ecpm
    "Admob_AB_ShowCall_M_Ecpm",       // ShowSmallAdaptiveBanner_M_Ecpm
    "Admob_AB_ShowCall_L_Ecpm",       // ShowSmallAdaptiveBanner_L_Ecpm
    "Admob_SMB_ShowCall_H_Ecpm",      // ShowSmallSmartBanner_H_Ecpm
    "Admob_SMB_ShowCall_M_Ecpm",      // ShowSmallSmartBanner_M_Ecpm
    "Admob_SMB_ShowCall_L_Ecpm",      // ShowSmallSmartBanner_L_Ecpm
    "Admob_MB_ShowCall_H_Ecpm",       // ShowMediumBanner_H_Ecpm
    "Admob_MB_ShowCall_M_Ecpm",       // ShowMediumBanner_M_Ecpm
    "Admob_MB_ShowCall_L_Ecpm",       // ShowMediumBanner_L_Ecpm
    "Admob_SB_Loaded_H_Ecpm",         // SmallBannerLoaded_H_Ecpm
    "Admob_SB_Loaded_M_Ecpm",         // SmallBannerLoaded_M_Ecpm
    "Admob_SB_Loaded_L_Ecpm",         // SmallBannerLoaded_L_Ecpm
    "Admob_AB_Loaded_H_Ecpm",         // SmallAdaptiveBannerLoaded_H_Ecpm
    "Admob_AB_Loaded_M_Ecpm",         // SmallAdaptiveBannerLoaded_M_Ecpm
    "Admob_AB_Loaded_L_Ecpm",         // SmallAdaptiveBannerLoaded_L_Ecpm
    "Admob_SMB_Loaded_H_Ecpm",        // SmallSmartBannerLoaded_H_Ecpm
    "Admob_SMB_Loaded_M_Ecpm",        // SmallSmartBannerLoaded_M_Ecpm
    "Admob_SMB_Loaded_L_Ecpm",        // SmallSmartBannerLoaded_L_Ecpm
    "Admob_MB_Loaded_H_Ecpm",         // MediumBannerLoaded_H_Ecpm
    "Admob_MB_Loaded_M_Ecpm",         // MediumBannerLoaded_M_Ecpm
    "Admob_MB_Loaded_L_Ecpm",         // MediumBannerLoaded_L_Ecpm
    "Admob_SB_NoInventory_H_Ecpm",    // SmallBannerNoInventory_H_Ecpm
    "Admob_SB_NoInventory_M_Ecpm",    // SmallBannerNoInventory_M_Ecpm
    "Admob_SB_NoInventory_L_Ecpm",    // SmallBannerNoInventory_L_Ecpm
    "Admob_AB_NoInventory_H_Ecpm",    // SmallAdaptiveBannerNoInventory_H_Ecpm
    "Admob_AB_NoInventory_M_Ecpm",    // SmallAdaptiveBannerNoInventory_M_Ecpm
    "Admob_AB_NoInventory_L_Ecpm",    // SmallAdaptiveBannerNoInventory_L_Ecpm
    "Admob_SMB_NoInventory_H_Ecpm",   // SmallSmartBannerNoInventory_H_Ecpm
    "Admob_SMB_NoInventory_M_Ecpm",   // SmallSmartBannerNoInventory_M_Ecpm
    "Admob_SMB_NoInventory_L_Ecpm",   // SmallSmartBannerNoInventory_L_Ecpm
    "Admob_MB_NoInventory_H_Ecpm",    // MediumBannerNoInventory_H_Ecpm
    "Admob_MB_NoInventory_M_Ecpm",    // MediumBannerNoInventory_M_Ecpm
    "Admob_MB_NoInventory_L_Ecpm",    // MediumBannerNoInventory_L_Ecpm
    "Admob_SB_Displayed_H_Ecpm",      // SmallBannerDisplayed_H_Ecpm
    "Admob_SB_Displayed_M_Ecpm",      // SmallBannerDisplayed_M_Ecpm
    "Admob_SB_Displayed_L_Ecpm",      // SmallBannerDisplayed_L_Ecpm
    "Admob_AB_Displayed_H_Ecpm",      // SmallAdaptiveBannerDisplayed_H_Ecpm
    "Admob_AB_Displayed_M_Ecpm",      // SmallAdaptiveBannerDisplayed_M_Ecpm
    "Admob_AB_Displayed_L_Ecpm",      // SmallAdaptiveBannerDisplayed_L_Ecpm
    "Admob_SMB_Displayed_H_Ecpm",     // SmallSmartBannerDisplayed_H_Ecpm
    "Admob_SMB_Displayed_M_Ecpm",     // SmallSmartBannerDisplayed_M_Ecpm
    "Admob_SMB_Displayed_L_Ecpm",     // SmallSmartBannerDisplayed_L_Ecpm
    "Admob_MB_Displayed_H_Ecpm",      // MediumBannerDisplayed_H_Ecpm
    "Admob_MB_Displayed_M_Ecpm",      // MediumBannerDisplayed_M_Ecpm
    "Admob_MB_Displayed_L_Ecpm",      // MediumBannerDisplayed_L_Ecpm
    nullptr,                          // SmallBannerClicked
    nullptr,                          // SmallAdaptiveBannerClicked
    nullptr,                          // SmallSmartBannerClicked
    nullptr,                          // MediumBannerClicked
    nullptr,                          // SmallBannerClosed_H_Ecpm
    nullptr,                          // SmallBannerClosed_M_Ecpm
    nullptr,                          // SmallBannerClosed_L_Ecpm
    nullptr,                          // SmallAdaptiveBannerClosed_H_Ecpm
    nullptr,                          // SmallAdaptiveBannerClosed_M_Ecpm
    nullptr,                          // SmallAdaptiveBannerClosed_L_Ecpm
    nullptr,                          // SmallSmartBannerClosed_H_Ecpm
    nullptr,                          // SmallSmartBannerClosed_M_Ecpm
    nullptr,                          // SmallSmartBannerClosed_L_Ecpm
    nullptr,                          // MediumBannerClosed_H_Ecpm
    nullptr,                          // MediumBannerClosed_M_Ecpm
    nullptr,                          // MediumBannerClosed_L_Ecpm
    nullptr,                          // SmallBannerOflline
    nullptr,                          // InterstialOffline
    nullptr,                          // RewardOFline
};

}  // namespace

// Forwards the text as it is, with no check against the table and no test for an empty string.
// That lets a caller send a name of its own that has no enum member, while GA_Log does its
// filtering before it comes here.
void AdmobGA_Helper::LogGAEvent(const std::string& log) {
    Constant::LogDesignEvent(log);
}

// Looks the name up instead of building it from the member's name, because the two do not follow
// one pattern. The loaded events of the video ads end in "_ECPM" where the request events end in
// "_Ecpm", and RewardedAdFailedToShow maps to "Admob_rAd_RewardFailedToShow". Changing a string
// here changes the event name that is sent, so it starts a separate series in the analytics. The
// result is a fresh string that the caller owns.
std::string AdmobGA_Helper::EventName(AdmobGAEvents log) {
    // The scoped enum does not convert to an index by itself. Going to an unsigned type also
    // covers negative values: -1 becomes the largest std::size_t, so the single upper bound check
    // below is enough to reject both ends.
    const auto index = static_cast<std::size_t>(log);
    // The range test has to come first, since the short circuit keeps the array from being read
    // past its end. The null test then covers the silent members, because building a std::string
    // from a null pointer is undefined. For example, value 0 gives "Admob_Initializing", value 11
    // (LoadRewardedInterstitialAd) holds nullptr and gives an empty string, and value 165 fails
    // the range test and gives an empty string too. A caller therefore cannot tell a silent member
    // from a value outside the table.
    if (index >= kEventNames.size() || !kEventNames[index]) return {};
    return kEventNames[index];
}

// Sends at most one event per call and reports nothing back, so a caller cannot see whether its
// member had a name. Silence can differ inside one family: RewardedAdReward_H_ECPM and
// RewardedAdReward_M_ECPM send an event, while RewardedAdReward_L_ECPM does not.
void AdmobGA_Helper::GA_Log(AdmobGAEvents log) {
    // This member has no event name, so without the branch it would pass through unnoticed; here
    // it leaves a debug line instead of an analytics event. The early return keeps it local even
    // if its row is given a name later. The other two offline members at the end of the table,
    // SmallBannerOflline and RewardOFline, take the normal path and leave neither a line nor an
    // event.
    if (log == AdmobGAEvents::InterstialOffline) {
        engine::Debug::Log("Interstitial offline");
        return;
    }
    const std::string name = EventName(log);
    // Stops silent members from reaching the analytics as events with an empty name, which
    // LogGAEvent would pass on. To make such a member send, giving its row a name is enough;
    // nothing changes here.
    if (!name.empty()) LogGAEvent(name);
}
