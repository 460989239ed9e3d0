/*
 * Adds rewards to the balances of the shared Database; both methods are registered by name for
 * scene bindings.
 */
#include "classic/data/store.h"

#include "classic/data/Database.h"

namespace classic {

void store::Methods(engine::MethodTable<store>& m) {
    m.Add("RewardPearl", &store::RewardPearl);
    m.Add("RewardCash", &store::RewardCash);
}

void store::RewardPearl(int pearls) {
    Database::Instance().Pearl += pearls;
}

void store::RewardCash(int cash) {
    Database::Instance().Gold += cash;
}

}  // namespace classic
