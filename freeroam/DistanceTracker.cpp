/*
 * Adds up the car's frame-to-frame movement and eases the mission bar towards the covered share of
 * the goal.
 */
#include "freeroam/DistanceTracker.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "freeroam/MobileMissionHandler.h"

namespace freeroam {

namespace {
const float kDone = 0.97f;
}

void DistanceTracker::Methods(engine::MethodTable<DistanceTracker>& m) {
    m.Add("BeginMission", &DistanceTracker::BeginMission);
}

void DistanceTracker::BeginMission() {
    SetEnabled(true);
    totalDistance = 0.0f;
    // With the flag down, Update's own count is skipped for this mission.
    flag = false;
    // Without this, the first step would include the distance from the last measured position.
    previousLoc = transform()->position();
}

void DistanceTracker::Update() {
    MobileMissionHandler* handler = MobileMissionHandler::instance.get();
    if (distanceImage && distanceImage->fillAmount() > kDone && flag && handler) {
        handler->taskCompleted += 1;
        flag = false;
    }
    const engine::Vector3 here = transform()->position();
    totalDistance += engine::Vector3::Distance(here, previousLoc);
    previousLoc = here;
    if (distanceImage && maxDistance > 0.0f) {
        const float f = distanceImage->fillAmount();
        // Closes a deltaTime share of the gap: from 0 towards 0.5, a 0.02 s frame adds 0.01.
        distanceImage->SetFillAmount(
            engine::Mathf::Lerp(f, totalDistance / maxDistance, engine::Time::deltaTime));
    }
}

}  // namespace freeroam
