/*
 * Each frame places the car icon by the bar's fill, and reports the mission's task once per
 * showing when the bar passes the threshold.
 */
#include "freeroam/DistanceCalculator.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "freeroam/MobileMissionHandler.h"

namespace freeroam {

namespace {
const float kDone = 0.97f;
}

void DistanceCalculator::Methods(engine::MethodTable<DistanceCalculator>&) {}

void DistanceCalculator::OnEnable() {
    completed = false;
    if (fillImage) fillImage->SetFillAmount(0.0f);
}

void DistanceCalculator::Update() {
    if (!fillImage) return;
    const float f = std::clamp(fillImage->fillAmount(), 0.0f, 1.0f);
    if (carImage && startTransform && endTransform) {
        const engine::Vector3 start = startTransform->position();
        // A fill of 0.25 puts the icon a quarter of the way from start to end.
        carImage->SetPosition(start + (endTransform->position() - start) * f);
    }
    if (completed || fillImage->fillAmount() <= kDone) return;
    // Latched until OnEnable, since the bar stays above the threshold on later frames.
    completed = true;
    if (MobileMissionHandler* handler = MobileMissionHandler::instance.get()) {
        handler->taskCompleted += 1;
        handler->CheckCompletion();
    }
}

}  // namespace freeroam
