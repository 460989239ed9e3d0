/*
 * On enabling, matches the played level's id against `level`; a true `isNot` inverts the result.
 */
#include "classic/play/IfLevelIs.h"

#include "classic/play/SceneHelpers.h"
#include "engine/GameObject.h"

namespace classic {

void IfLevelIs::Methods(engine::MethodTable<IfLevelIs>& /*m*/) {}

void IfLevelIs::OnEnable() {
    ShowChildren(*gameObject(), (LoadingLevel() == level) != isNot);
}

}  // namespace classic
