/*
 * Tap sets hasFallen before firing the trigger, and later taps return early on it.
 */
#include "parkingjam/BuildingSign.h"

#include "engine/animation/Animator.h"

namespace parkingjam {

void BuildingSign::Tap() {
    if (hasFallen) return;
    hasFallen = true;
    if (engine::IsAlive(animator)) animator->SetTrigger("Has Fallen Trigger");
}

}  // namespace parkingjam
