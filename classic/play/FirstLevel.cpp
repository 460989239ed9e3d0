/*
 * At start, turns the first image found under `color` white; with no holder or no image nothing
 * changes.
 */
#include "classic/play/FirstLevel.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace classic {

void FirstLevel::Methods(engine::MethodTable<FirstLevel>& /*m*/) {}

void FirstLevel::Start() {
    if (engine::GameObject* holder = color.get())
        if (auto* image = holder->GetComponentInChildren<engine::Image>(true))
            image->color = engine::Color::white();
}

}  // namespace classic
