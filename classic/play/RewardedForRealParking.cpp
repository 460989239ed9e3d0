/*
 * Pays a scaled gold and pearl reward on e5; the remaining hooks just log their names.
 */
#include "classic/play/RewardedForRealParking.h"

#include "classic/data/Database.h"
#include "classic/data/Marketing.h"
#include "classic/play/RewardHooks.h"
#include "engine/Debug.h"

namespace classic {

void RewardedForRealParking::Methods(engine::MethodTable<RewardedForRealParking>& m) {
    m.Add("e5", &RewardedForRealParking::e5);
    AddLoggingHooks(m);
}

void RewardedForRealParking::e5() {
    Database& db = Database::Instance();
    // The cast comes before the multiplication, so a large product is not computed in int.
    db.Gold += static_cast<long long>(reward) * db.GoldRate;
    db.Pearl += static_cast<long long>(rewardPearl) * db.PearlRate;
    // Comes after the payment so that the text shows the new balance.
    if (Marketing* garage = market.get()) garage->UpdateGoldText();
}

void RewardedForRealParking::LogHook(const std::string& name) {
    engine::Debug::Log(name);
}

}  // namespace classic
