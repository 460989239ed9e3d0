/*
 * On enabling, compares the level's unlocked state with `hasNot`, so a true `hasNot` inverts the
 * answer.
 */
#include "classic/play/IfHasLevel.h"

#include "classic/data/Database.h"
#include "classic/play/SceneHelpers.h"
#include "engine/GameObject.h"

namespace classic {

void IfHasLevel::Methods(engine::MethodTable<IfHasLevel>& /*m*/) {}

void IfHasLevel::OnEnable() {
    ShowChildren(*gameObject(), Database::Instance().CheckLevel(level) != hasNot);
}

}  // namespace classic
