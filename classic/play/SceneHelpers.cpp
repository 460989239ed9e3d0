/*
 * Shared helpers that switch objects, write texts, move a loading bar and look up the current
 * level and its reward.
 */
#include "classic/play/SceneHelpers.h"

#include <algorithm>
#include <cmath>

#include "classic/data/ClassicKeys.h"
#include "classic/data/GameConfigs.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace classic {

void ShowChildren(engine::GameObject& parent, bool on) {
    // A copy: switching a child on may run code that adds or removes siblings.
    const std::vector<engine::Transform*> children = parent.transform()->children();
    // Switching one child may destroy a later one, so each copied pointer is checked before use.
    for (engine::Transform* child : children)
        if (engine::IsAlive(child)) child->gameObject()->SetActive(on);
}

void SetTextOn(engine::GameObject* object, const std::string& value) {
    if (engine::IsAlive(object)) SetText(object->GetComponent<engine::Text>(), value);
}

float AdvanceLoadingBar(engine::Image* bar, engine::Text* percent, float progress) {
    // Without a bar the fill counts as 1, so the text shows 99 at once.
    float fill = bar ? bar->fillAmount() : 1.0f;
    if (fill <= 1.0f) {
        // Capped at 1: a fill of 0.9 and a progress of 0.3 give 1.
        fill = std::min(1.0f, fill + progress);
        if (bar) bar->SetFillAmount(fill);
    }
    // The scale ends at 99: a fill of 0.5 gives 49.5, written as 50.
    SetText(percent, std::to_string(static_cast<int>(std::lround(fill * 99.0f))));
    return fill;
}

int LevelRewardAt(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(GameConfigs::LevelReward.size())) return 0;
    return GameConfigs::LevelReward[static_cast<std::size_t>(levelIndex)];
}

std::string LoadingLevel() {
    return engine::PlayerPrefs::GetString(ClassicKeys::LoadingLevel, "");
}

}  // namespace classic
