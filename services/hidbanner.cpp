/*
 * Acts on opening only; closing the object does not bring the rectangle back.
 */
#include "services/hidbanner.h"

#include "services/AdsManager.h"

void hidbanner::Methods(engine::MethodTable<hidbanner>& /*m*/) {}

void hidbanner::OnEnable() {
    if (AdsManager* manager = adsManager.get()) manager->HidAd_BannerMediumView();
}
