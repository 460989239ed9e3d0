/*
 * Keeps a stored flag per id: Start hides an object already flagged, and otherwise each frame
 * retries the marking until the object is on screen.
 */
#include "classic/play/ShowOneTime.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"

namespace classic {

void ShowOneTime::Methods(engine::MethodTable<ShowOneTime>& /*m*/) {}

void ShowOneTime::Start() {
    if (engine::PlayerPrefs::GetInt(Key(), 0) != 0) {
        gameObject()->SetActive(false);
        return;
    }
    MarkWhenShown();
}

void ShowOneTime::Update() {
    if (!marked_) MarkWhenShown();
}

void ShowOneTime::MarkWhenShown() {
    const engine::GameObject* object = gameObject();
    // An object without a canvas counts as on screen.
    const bool onScreen = !engine::Canvas::Of(object) || engine::Canvas::IsUnderEnabledCanvas(object);
    if (!onScreen) return;
    // Set on both paths below, so the polling ends either way.
    marked_ = true;
    if (engine::PlayerPrefs::GetInt(Key(), 0) != 0) {
        gameObject()->SetActive(false);
        return;
    }
    engine::PlayerPrefs::SetInt(Key(), 1);
}

}  // namespace classic
