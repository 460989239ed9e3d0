#include "services/AdsRemoval.h"

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "services/AdPurchaseStatus.h"
#include "services/AdsManager.h"

void AdsRemoval::HideTopBanners(AdsManager* adsManager) {
    if (!adsManager) return;
    adsManager->HidAd_BannerLeftView();
    adsManager->HidAd_BannerRightView();
}

void AdsRemoval::Grant(AdsManager* adsManager) {
    engine::PlayerPrefs::SetInt(Keys::IsAdsPurchased, 1);
    AdPurchaseStatus::SetAdsStatus(1);
    HideTopBanners(adsManager);
}
