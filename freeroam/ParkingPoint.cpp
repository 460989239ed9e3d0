/*
 * Fills an image while the player's car stays in the spot and counts one finished task once it is
 * full. OnTriggerStay adds to the fill, OnTriggerExit discards it, and Update watches it, reports
 * to the mission handler and switches the spot off. The image's fill amount is the only record of
 * progress.
 */
#include "freeroam/ParkingPoint.h"

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "freeroam/MobileMissionHandler.h"
#include "freeroam/PlayerContact.h"
#include "sdk/minimap/MinimapItem.h"

namespace freeroam {

namespace {
const float kStepShare = 0.01f;  // the most one physics step adds, at k = 1
const float kFull = 0.95f;
}  // namespace

void ParkingPoint::Methods(engine::MethodTable<ParkingPoint>&) {}

void ParkingPoint::OnEnable() {
    if (fillImage) fillImage->SetFillAmount(0.0f);
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(true);
    if (location) location->ShowItem();
}

void ParkingPoint::OnDisable() {
    if (location) location->HideItem();
}

void ParkingPoint::OnTriggerStay(engine::Collider* other) {
    if (!PlayerContact::IsPlayer(other)) return;
    if (engine::IsAlive(fillCanvas)) fillCanvas->SetActive(true);
    if (fillImage) {
        // Once per "Player" collider in the spot: a car touching it with two fills it twice as fast.
        const float f = fillImage->fillAmount();
        const float k = engine::Time::fixedDeltaTime * fillSpeed;
        // The gain is 0.01 times k: with k at 0.5 a call adds 0.005, so about 190 calls bring an
        // empty image to the threshold.
        fillImage->SetFillAmount(engine::Mathf::Lerp(f, f + kStepShare, k));
    }
    SetSound(true);
}

void ParkingPoint::OnTriggerExit(engine::Collider* other) {
    if (!PlayerContact::IsPlayer(other)) return;
    Empty();
}

void ParkingPoint::Update() {
    if (!fillImage || fillImage->fillAmount() <= kFull) return;
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(false);
    // Resetting the fill also takes it back under the threshold, so a later Update does not count
    // this parking twice.
    Empty();
    if (MobileMissionHandler* handler = MobileMissionHandler::instance.get()) {
        // Counted before CheckCompletion, which compares the new count with the total.
        handler->taskCompleted += 1;
        if (location) location->HideItem();
        handler->CheckCompletion();
    }
    gameObject()->SetActive(false);
}

void ParkingPoint::Empty() {
    if (engine::IsAlive(fillCanvas)) fillCanvas->SetActive(false);
    if (fillImage) fillImage->SetFillAmount(0.0f);
    SetSound(false);
}

void ParkingPoint::SetSound(bool on) {
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->SetEnabled(on);
}

}  // namespace freeroam
