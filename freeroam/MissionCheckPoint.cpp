/*
 * Turns the player's car entering and leaving a trigger volume into calls on the live controller,
 * which shows or hides the phone, and keeps the minimap icon in step with the giver being enabled.
 */
#include "freeroam/MissionCheckPoint.h"

#include "engine/physics/BoxCollider.h"
#include "freeroam/GameManagerFreeMode.h"
#include "freeroam/PlayerContact.h"
#include "sdk/minimap/MinimapItem.h"

namespace freeroam {

void MissionCheckPoint::Methods(engine::MethodTable<MissionCheckPoint>&) {}

void MissionCheckPoint::OnEnable() {
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(true);
    if (location) location->ShowItem();
}

void MissionCheckPoint::OnDisable() {
    if (location) location->HideItem();
}

void MissionCheckPoint::OnTriggerEnter(engine::Collider* other) {
    if (!PlayerContact::IsPlayer(other)) return;
    // The reference is null once the controller's scene is gone, and the contact is then ignored.
    if (GameManagerFreeMode* controller = GameManagerFreeMode::instance.get())
        controller->GiveMissionNumber(MissionNumber);
}

void MissionCheckPoint::OnTriggerExit(engine::Collider* other) {
    if (!PlayerContact::IsPlayer(other)) return;
    if (GameManagerFreeMode* controller = GameManagerFreeMode::instance.get()) controller->DisableMission();
}

}  // namespace freeroam
