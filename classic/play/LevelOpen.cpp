/*
 * Answers the request that LevelLoader::NextLevel leaves for the menu. ModeCheck takes it once,
 * picks a panel from SetMode and places that panel's scrollbar from the stored ModeLevel.
 */
#include "classic/play/LevelOpen.h"

#include "classic/data/ClassicKeys.h"
#include "classic/data/DBManager.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/SceneHelpers.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Scrollbar.h"

namespace classic {

void LevelOpen::Methods(engine::MethodTable<LevelOpen>& m) {
    m.Add("ModeCheck", &LevelOpen::ModeCheck);
    m.Add("ShowAdWait", &LevelOpen::ShowAdWait);
}

void LevelOpen::Start() {
    ModeCheck();
    AllPanelsOff();
}

void LevelOpen::AllPanelsOff() const {
    SetShown(Starter.get(), false);
    SetShown(Time.get(), false);
    SetShown(Hard.get(), false);
    SetShown(Hardcore.get(), false);
}

void LevelOpen::ModeCheck() {
    if (engine::PlayerPrefs::GetInt(ClassicKeys::Nxt1, 0) != 10) return;
    AllPanelsOff();
    // Marks the request as taken, so further calls return at the first test until NextLevel stores
    // 10 again.
    engine::PlayerPrefs::SetInt(ClassicKeys::Nxt1, 11);
    // The store's handle may not have started yet in the menu's first frame; without one there is no flag.
    DBManager* manager = DBManager::instance.get();
    if (!manager) manager = engine::FindObjectOfType<DBManager>();
    if (manager) manager->nextcall = false;
    const float modeLevel = engine::PlayerPrefs::GetFloat(ClassicKeys::ModeLevel, 0.0f);
    // Any mode other than 1 to 3 shows no panel, since all of them were hidden above.
    switch (GameConfigs::SetMode) {
        case 1:
            SetShown(Starter.get(), true);
            SetShown(Time.get(), false);
            SetShown(Hard.get(), false);
            break;
        case 2:
            SetShown(Time.get(), true);
            SetShown(Starter.get(), false);
            SetShown(Hard.get(), false);
            // Turns the level number into a scroll position: 21 gives 0, and 30 gives 9 / 15 =
            // 0.6.
            if (engine::Scrollbar* bar = TimeSlider.get()) bar->SetValue((modeLevel - 21.0f) / 15.0f);
            break;
        case 3:
            SetShown(Hard.get(), true);
            SetShown(Starter.get(), false);
            SetShown(Time.get(), false);
            // The same scale with a later start: 36 gives 0 and 45 gives 0.6.
            if (engine::Scrollbar* bar = HardSlider.get()) bar->SetValue((modeLevel - 36.0f) / 15.0f);
            break;
        default:
            break;
    }
}

void LevelOpen::ShowAdWait() {}

}  // namespace classic
