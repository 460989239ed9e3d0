/*
 * Keeps the remove-ads flag in PlayerPrefs, so ad code reads it afresh on each check.
 */
#include "services/AdPurchaseStatus.h"

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"

bool AdPurchaseStatus::isAdsAvailable() {
    return engine::PlayerPrefs::GetInt(Keys::RemoveAds, 0) == 0;
}

void AdPurchaseStatus::SetAdsStatus(int value) {
    engine::PlayerPrefs::SetInt(Keys::RemoveAds, value);
}
