/*
 * Measuring and drawing are split: while a collider tagged Player stays in the trigger,
 * OnTriggerStay stores its share in percentageInside, and Update copies that to the fill image
 * and, with Debug set, to the text. Leaving the trigger resets the share and hides the image until
 * the next stay.
 */
#include "parking/ObjectsIntersectionRatioChecker.h"

#include "engine/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/CarCollisions.h"

namespace parking {

namespace {
bool IsPlayer(const engine::Collider* collider) {
    return collider && collider->CompareTag("Player");
}
}  // namespace

void ObjectsIntersectionRatioChecker::Methods(engine::MethodTable<ObjectsIntersectionRatioChecker>&) {}

void ObjectsIntersectionRatioChecker::Start() {
    objectCollider = GetComponent<engine::Collider>();
    if (ParkingFillImage) ParkingFillImage->gameObject()->SetActive(false);
}

void ObjectsIntersectionRatioChecker::OnTriggerStay(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    percentageInside = CarCollisions::CalculateBoundingBoxIntersectionPercentage(other, objectCollider.get());
    if (ParkingFillImage && !ParkingFillImage->gameObject()->activeSelf())
        ParkingFillImage->gameObject()->SetActive(true);
}

void ObjectsIntersectionRatioChecker::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    percentageInside = 0.0f;
    // Update skips a hidden image, so the fill has to be emptied here, before hiding it.
    if (ParkingFillImage) {
        ParkingFillImage->SetFillAmount(0.0f);
        ParkingFillImage->gameObject()->SetActive(false);
    }
}

void ObjectsIntersectionRatioChecker::Update() {
    if (Debug && PercentageText)
        PercentageText->text = "Objects overlapping: " + engine::FormatNumber(percentageInside, "F2") + "%";
    // The share is in percent while the fill runs from 0 to 1: 75 percent gives 0.75.
    if (ParkingFillImage && ParkingFillImage->gameObject()->activeSelf())
        ParkingFillImage->SetFillAmount(percentageInside / 100.0f);
}

}  // namespace parking
