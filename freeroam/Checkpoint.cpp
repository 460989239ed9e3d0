/*
 * Counts one mission task when the player passes: the contact raises the handler's count, plays
 * the sound, lets the handler test for completion and deactivates the object.
 */
#include "freeroam/Checkpoint.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "freeroam/MobileMissionHandler.h"
#include "freeroam/PlayerContact.h"
#include "sdk/minimap/MinimapItem.h"

namespace freeroam {

void Checkpoint::Methods(engine::MethodTable<Checkpoint>&) {}

void Checkpoint::OnEnable() {
    // Undoes the switch-off in OnTriggerEnter, so a checkpoint shown again can be passed again.
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(true);
    if (location) location->ShowItem();
}

void Checkpoint::OnDisable() {
    if (location) location->HideItem();
}

void Checkpoint::OnTriggerEnter(engine::Collider* other) {
    MobileMissionHandler* handler = MobileMissionHandler::instance.get();
    if (!PlayerContact::IsPlayer(other) || !handler) return;
    // Raised before CheckCompletion below, which would otherwise run without this pass in the
    // count.
    handler->taskCompleted += 1;
    // Off at once, so that a second contact of the same pass counts nothing.
    if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(false);
    if (checkpointSound.valid())
        checkpointSound.Instantiate(transform()->position(), engine::Quaternion::identity());
    handler->CheckCompletion();
    if (location) location->HideItem();
    gameObject()->SetActive(false);
}

}  // namespace freeroam
