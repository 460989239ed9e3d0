/*
 * Looks the ad manager up afresh at each opening and closing, so either step is skipped when no
 * manager is found at that moment.
 */
#include "services/ShowMediumBanner.h"

#include "engine/SceneManager.h"
#include "services/AdsManager.h"

void ShowMediumBanner::Methods(engine::MethodTable<ShowMediumBanner>& /*m*/) {}

void ShowMediumBanner::OnEnable() {
    if (AdsManager* manager = engine::FindObjectOfType<AdsManager>()) manager->ShowAd_BannerMediumView();
}

void ShowMediumBanner::OnDisable() {
    if (AdsManager* manager = engine::FindObjectOfType<AdsManager>()) manager->HidAd_BannerMediumView();
}
