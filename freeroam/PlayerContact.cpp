/*
 * Decides by the tag of the collider's object alone; a null collider or a dead object is not the
 * player.
 */
#include "freeroam/PlayerContact.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace freeroam {

namespace {
const char* const kPlayerTag = "Player";
}

bool PlayerContact::IsPlayer(const engine::Collider* other) {
    return other && engine::IsAlive(other->gameObject()) && other->gameObject()->CompareTag(kPlayerTag);
}

}  // namespace freeroam
