/*
 * Checks the balance first and the run second, and takes the pearls only when both pass.
 */
#include "classic/play/PearlPayment.h"

#include "classic/data/Database.h"
#include "classic/play/SceneHelpers.h"
#include "classic/play/StartPointScript.h"
#include "engine/Debug.h"

namespace classic {

StartPointScript* PayForRunAct(int price, engine::GameObject* nomoney) {
    Database& db = Database::Instance();
    // A balance equal to the price is enough: 50 pearls pay a price of 50.
    if (db.Pearl < price) {
        SetShown(nomoney, true);
        return nullptr;
    }
    StartPointScript* run = StartPointScript::activeScript.get();
    if (!run || !run->TakesContinue()) {
        engine::Debug::LogWarning("No run to continue or skip: nothing was charged.");
        return nullptr;
    }
    db.Pearl -= price;
    return run;
}

}  // namespace classic
