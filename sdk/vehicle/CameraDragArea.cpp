/*
 * Passes each drag event on through VehicleEvents::cameraDrag while the component is active and
 * enabled.
 */
#include "sdk/vehicle/CameraDragArea.h"

#include "sdk/vehicle/VehicleEvents.h"

namespace sdk {

void CameraDragArea::OnDrag(engine::PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    VehicleEvents::cameraDrag.Invoke(eventData);
}

}  // namespace sdk
