/*
 * Answers the ads query from the stored preferences on each call, caching nothing.
 */
#include "services/PreferenceManager.h"

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"

void PreferenceManager::Methods(engine::MethodTable<PreferenceManager>& /*m*/) {}

bool PreferenceManager::GetAdsStatus() {
    return engine::PlayerPrefs::GetInt(Keys::IsAdsPurchased, 0) == 0;
}
