/*
 * Buttons add themselves to a shared list in Awake and deactivate in Start, while a static call
 * deactivates those still listed.
 */
#include "parkingjam/NoAdsButton.h"

#include "engine/GameObject.h"
#include "engine/Statics.h"

namespace parkingjam {

std::vector<engine::Ref<NoAdsButton>> NoAdsButton::buttons;

ENGINE_RESET_STATIC(NoAdsButton::buttons, {});

void NoAdsButton::Awake() {
    buttons.emplace_back(this);
}

void NoAdsButton::Start() {
    gameObject()->SetActive(false);
}

void NoAdsButton::OnDestroy() {
    // Entries whose Ref has gone null are swept out too.
    std::erase_if(buttons, [this](const auto& b) { return !b || b == this; });
}

void NoAdsButton::Disable() {
    for (const auto& b : buttons)
        if (b) b->gameObject()->SetActive(false);
}

}  // namespace parkingjam
