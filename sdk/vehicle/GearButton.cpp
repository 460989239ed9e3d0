/*
 * Flips the player's car between reverse and first gear on a tap, and refreshes the button every
 * frame from the car's own state. Toggle and LateUpdate both look the car up afresh through
 * SemiAutomaticPlayer, so the button keeps no copy of the gear that could go stale.
 */
#include "sdk/vehicle/GearButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace sdk {

namespace {
constexpr int kReverseGear = -1;
constexpr int kFirstGear = 0;

CarController* SemiAutomaticPlayer() {
    CarController* car = VehicleSettings::PlayerVehicle();
    return car && car->semiAutomaticGear ? car : nullptr;
}
}  // namespace

void GearButton::Methods(engine::MethodTable<GearButton>& m) {
    m.Add("Toggle", &GearButton::Toggle);
}

void GearButton::Toggle() {
    CarController* car = SemiAutomaticPlayer();
    if (!car) return;
    // Judged by the gear being changed to, so that a second quick tap takes the first one back.
    car->ChangeGear(car->chosenDirection() > 0 ? kReverseGear : kFirstGear);
    // In neutral the engine drives no wheel, so a tap also leaves neutral.
    car->NGear = false;
}

void GearButton::LateUpdate() {
    const CarController* car = SemiAutomaticPlayer();
    if (auto* picture = GetComponent<engine::Image>()) picture->SetEnabled(car != nullptr);
    if (auto* button = GetComponent<engine::Button>()) button->interactable = car != nullptr;
    // 0 stands for no suitable car: it passes neither test below, which hides both indicators.
    const int shown = car ? car->chosenDirection() : 0;
    if (engine::GameObject* d = D.get()) d->SetActive(shown > 0);
    if (engine::GameObject* r = R.get()) r->SetActive(shown < 0);
}

}  // namespace sdk
