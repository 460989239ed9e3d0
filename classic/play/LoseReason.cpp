/*
 * One comparison of causes gives all the direct children the same on or off state.
 */
#include "classic/play/LoseReason.h"

#include "classic/play/SceneHelpers.h"

namespace classic {

void LoseReason::Methods(engine::MethodTable<LoseReason>& /*m*/) {}

void LoseReason::Set(Reason r) {
    ShowChildren(*gameObject(), r == reason);
}

}  // namespace classic
