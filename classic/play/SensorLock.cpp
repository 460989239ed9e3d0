/*
 * Flips the sensor flag in the store and redraws both looks from it, so the switch keeps no state
 * of its own.
 */
#include "classic/play/SensorLock.h"

#include "classic/data/Database.h"
#include "classic/play/SceneHelpers.h"

namespace classic {

void SensorLock::Methods(engine::MethodTable<SensorLock>& m) {
    m.Add("Switch", &SensorLock::Switch);
}

void SensorLock::Start() {
    Show();
}

void SensorLock::Switch() {
    Database& db = Database::Instance();
    db.Sensor = !db.Sensor;
    Show();
}

void SensorLock::Show() const {
    const bool on = Database::Instance().Sensor;
    SetShown(On.get(), on);
    SetShown(Off.get(), !on);
}

}  // namespace classic
