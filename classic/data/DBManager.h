#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace classic {

class Database;

/// The classic menu's handle on the store: one-time gifts, grants and unlocks for scene controls.
class DBManager : public engine::MonoBehaviour {
    ENGINE_METHODS(DBManager)
public:
    /// The last DBManager that started; null once its scene is gone.
    static engine::Ref<DBManager> instance;

    Database* db = nullptr;  ///< the store, taken at start
    int fg_facebook = 0;     ///< gold of the like gift (the store keeps the taken flag under the same name)
    int fg_twitter = 0;      ///< gold of the second social gift
    int fg_anotherGame = 0;  ///< gold of the other-game gift
    bool nextcall = false;   ///< cleared by the level grid's mode panel

    /// Takes the store and becomes the instance.
    void Start() override;

    /// Unlocks one level.
    void AddLevel(std::string name);
    /// The like gift: its gold, once.
    void GiftFacebook();
    /// The second social gift: its gold, once.
    void GiftTwitter();
    /// The other-game gift: its gold, once.
    void GiftAnotherGame();
    /// Adds gold to the balance.
    void GiveGold(int amount);
    /// Writes the store's defaults again.
    void Reset();
    /// Unlocks every level of the catalogue, in catalogue order.
    void OpenAllLevels();
    /// Gives every vehicle of the catalogue, in catalogue order.
    void OpenAllCars();

private:
    Database& Db();
};

}  // namespace classic
