/*
 * Passes the gifts, gold and unlocks asked for by scene controls on to the one Database store. The
 * component itself holds only the gift amounts, while balances and taken flags live in the store.
 * Every handler reaches it through Db(), so none depends on Start having run.
 */
#include "classic/data/DBManager.h"

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "engine/Statics.h"

namespace classic {

engine::Ref<DBManager> DBManager::instance;
ENGINE_RESET_STATIC(DBManager::instance, nullptr);

namespace {

// Pays a one-time gift: the flag records that it was taken, so a second press pays nothing.
void Gift(StoredBool& taken, int amount) {
    if (taken) return;
    Database& db = Database::Instance();
    // The flag is stored before the gold, so a run cut off between the two writes can lose the
    // gift but not pay it twice.
    taken = true;
    db.Gold += amount;
}

}  // namespace

void DBManager::Methods(engine::MethodTable<DBManager>& m) {
    m.Add("AddLevel", &DBManager::AddLevel);
    m.Add("GiftFacebook", &DBManager::GiftFacebook);
    m.Add("GiftTwitter", &DBManager::GiftTwitter);
    m.Add("GiftAnotherGame", &DBManager::GiftAnotherGame);
    m.Add("GiveGold", &DBManager::GiveGold);
    m.Add("Reset", &DBManager::Reset);
    m.Add("OpenAllLevels", &DBManager::OpenAllLevels);
    m.Add("OpenAllCars", &DBManager::OpenAllCars);
}

void DBManager::Start() {
    db = &Database::Instance();
    instance = this;
}

// A control pressed before Start still reaches the one store.
Database& DBManager::Db() {
    return db ? *db : Database::Instance();
}

void DBManager::AddLevel(std::string name) {
    Db().addLevel(name);
}
void DBManager::GiftFacebook() {
    // The first argument is the store's flag, passed by reference so that Gift can set it; the
    // second is this component's amount.
    Gift(Db().fg_facebook, fg_facebook);
}
void DBManager::GiftTwitter() {
    Gift(Db().fg_twitter, fg_twitter);
}
void DBManager::GiftAnotherGame() {
    Gift(Db().fg_anotherGame, fg_anotherGame);
}
void DBManager::GiveGold(int amount) {
    Db().Gold += amount;
}
void DBManager::Reset() {
    // The defaults clear the gift flags too, so each gift can be taken again afterwards.
    Db().Reset();
}

void DBManager::OpenAllLevels() {
    Database& store = Db();
    // addLevel skips levels already unlocked, so a repeated call adds no duplicates and earlier
    // unlocks keep their place.
    for (const std::string& level : GameConfigs::Levels) store.addLevel(level);
}

void DBManager::OpenAllCars() {
    Database& store = Db();
    for (const std::string& bus : GameConfigs::Busses) store.addBus(bus);
}

}  // namespace classic
