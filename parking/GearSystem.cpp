#include "parking/GearSystem.h"

#include "engine/ui/Image.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace parking {

namespace {
const int kReverseGear = -1;
const int kFirstGear = 0;
}  // namespace

void GearSystem::Methods(engine::MethodTable<GearSystem>& m) {
    m.Add("ToggleGear", &GearSystem::ToggleGear);
}

void GearSystem::ToggleGear() {
    sdk::CarController* vehicle = sdk::VehicleSettings::PlayerVehicle();
    if (!vehicle) return;
    // Only the button chooses between forward and reverse from here on; the pedals keep their roles.
    vehicle->semiAutomaticGear = true;
    vehicle->ChangeGear(isInDrive ? kReverseGear : kFirstGear);
    vehicle->NGear = false;
    UpdateGearUI(!isInDrive, isInDrive);
    isInDrive = !isInDrive;
}

void GearSystem::UpdateGearUI(bool isDrive, bool isReverse) {
    if (D) D->SetEnabled(isDrive);
    if (R) R->SetEnabled(isReverse);
}

}  // namespace parking
