#include "classic/play/FunMapSeller.h"

#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "engine/GameObject.h"

namespace classic {

namespace {

bool IsFunMap(const std::string& level) {
    return level.find("FunMap") != std::string::npos;
}

}  // namespace

void FunMapSeller::Methods(engine::MethodTable<FunMapSeller>& m) {
    m.Add("Buy", &FunMapSeller::Buy);
}

void FunMapSeller::Buy() {
    Database& db = Database::Instance();
    bool anyLocked = false;
    for (const std::string& level : GameConfigs::Levels) {
        if (IsFunMap(level) && !db.CheckLevel(level)) anyLocked = true;
    }
    // With every fun map already open there is nothing left to sell: charging would take gold for nothing.
    if (anyLocked) {
        if (db.Gold < price) {
            if (nomoney) nomoney->SetActive(true);
            return;
        }
        db.Gold -= price;
        for (const std::string& level : GameConfigs::Levels) {
            if (IsFunMap(level)) db.addLevel(level);
        }
    }
    gameObject()->SetActive(false);
}

}  // namespace classic
