/*
 * Copies the object's name into its label once, at start; a later rename does not reach the label.
 */
#include "frontend/SetLevelName.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace frontend {

void SetLevelName::Methods(engine::MethodTable<SetLevelName>&) {}

void SetLevelName::Start() {
    // Index 2 needs at least three children.
    if (transform()->childCount() <= kLabelChild) return;
    textComp = transform()->GetChild(kLabelChild)->gameObject()->GetComponent<engine::Text>();
    if (textComp) textComp->text = gameObject()->name;
}

}  // namespace frontend
