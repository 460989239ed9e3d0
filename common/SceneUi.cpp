/*
 * Checks that the target is alive before each write, so callers can pass scene fields without
 * testing them first.
 */
#include "common/SceneUi.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace SceneUi {

void SetShown(engine::GameObject* object, bool on) {
    if (engine::IsAlive(object)) object->SetActive(on);
}

void SetShown(engine::Transform* transform, bool on) {
    // The check must precede gameObject(), which is called through the pointer.
    if (engine::IsAlive(transform)) transform->gameObject()->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value) {
    if (engine::IsAlive(text)) text->text = value;
}

}  // namespace SceneUi
