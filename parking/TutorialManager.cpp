/*
 * Start reads the stored level number and, for levels 1 to 3, gives that level's hint unless its
 * own flag in PlayerPrefs is already set. The first two hints go through LeaveOnly, which uses
 * SetGroup to switch the listed controls off and one back on; the third opens a panel.
 */
#include "parking/TutorialManager.h"

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"

namespace parking {

namespace {

// A control's own fade group; added when the scene gave it none.
void SetGroup(engine::GameObject* control, bool usable) {
    if (!engine::IsAlive(control)) return;
    auto* group = control->GetComponent<engine::CanvasGroup>();
    if (!group) group = control->AddComponent<engine::CanvasGroup>();
    // Alpha alone would leave an unseen control able to catch touches, so raycasts and interaction
    // change with it.
    group->alpha = usable ? 1.0f : 0.0f;
    group->blocksRaycasts = usable;
    group->interactable = usable;
}

}  // namespace

void TutorialManager::Methods(engine::MethodTable<TutorialManager>&) {}

void TutorialManager::Start() {
    // With no level stored this reads 0 and falls through to the default, which shows nothing.
    switch (engine::PlayerPrefs::GetInt(Keys::selected_level, 0)) {
        case 1:
            if (engine::PlayerPrefs::GetInt(Keys::FirstTutorial, 0) == 0) {
                LeaveOnly(raceBtn, raceArrow);
                engine::PlayerPrefs::SetInt(Keys::FirstTutorial, 1);
            }
            break;
        case 2:
            if (engine::PlayerPrefs::GetInt(Keys::SecondTutorial, 0) == 0) {
                LeaveOnly(reverseBtn, reverseArrow);
                engine::PlayerPrefs::SetInt(Keys::SecondTutorial, 1);
            }
            break;
        case 3:
            if (engine::PlayerPrefs::GetInt(Keys::ThirdTutorial, 0) == 0) {
                if (controlPanel) controlPanel->SetActive(true);
                engine::PlayerPrefs::SetInt(Keys::ThirdTutorial, 1);
            }
            break;
        default:
            break;
    }
}

void TutorialManager::LeaveOnly(engine::GameObject* usable, engine::GameObject* arrow) {
    // The order matters: usable may itself be in controls, and enabling it before the loop would
    // be undone.
    for (engine::GameObject* control : controls) SetGroup(control, false);
    SetGroup(usable, true);
    if (arrow) arrow->SetActive(true);
}

}  // namespace parking
