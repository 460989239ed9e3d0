/*
 * Pays GiftPrice gold once: fg_vote is set along with the payment, and a set flag ends later
 * calls.
 */
#include "classic/play/WarningGift.h"

#include "classic/data/Database.h"

namespace classic {

void WarningGift::Methods(engine::MethodTable<WarningGift>& m) {
    m.Add("Gift", &WarningGift::Gift);
}

void WarningGift::Gift() {
    Database& db = Database::Instance();
    if (db.fg_vote) return;
    db.fg_vote = true;
    db.Gold += GiftPrice;
}

}  // namespace classic
