/*
 * Builds the classic menu scene from code: root objects first, then the level grid and the mode
 * panels under the shared canvas, and last the menus that wire these together. The grid builder
 * turns each entry of GameConfigs::Levels into a LevelLock button on one of four tabs. Its result
 * carries plain pointers to objects the scene holds, and the final step reads them, so it has to
 * run after the other builders.
 */
#include "content/classic/ClassicMenuScene.h"

#include <string>

#include "classic/data/DBManager.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LevelLoader.h"
#include "classic/play/LevelLock.h"
#include "classic/play/LevelOpen.h"
#include "content/classic/ClassicMenusContent.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using classic::GameConfigs;
using classic_menu::kTextSize;
using engine::GameObject;

// The grid: 15 buttons a row, in catalogue order across the four tabs.
constexpr int kColumns = 15;
// Centre-to-centre distance; with 100-unit buttons it leaves a 20-unit gap, and a full row spans
// 14 * 120 + 100 = 1780 units.
constexpr float kPitch = 120.0f;
constexpr float kButton = 100.0f;

// The tab of a catalogue position, by the mode bands of the levels.
GameObject* TabOf(const ClassicLevelGrid& grid, int index) {
    // Positions count from zero and each bound is exclusive: 19 is still in missions, 20 opens
    // missions2, and everything from 70 on lands in freemode. Reordering the catalogue therefore
    // moves buttons to other tabs.
    if (index < 20) return grid.missions;
    if (index < 35) return grid.missions2;
    if (index < 70) return grid.missions3;
    return grid.freemode;
}

classic::LevelLock& LockButton(GameObject& tab, const std::string& id, int index) {
    // Column 7 is the middle of the row, hence the 7. Index 20 gives column 5, row 1: x = (5 - 7)
    // * 120 = -240, y = 330 - 120 = 210. The index runs on across tabs, so missions2 starts
    // mid-row and no two tabs share a cell.
    const engine::Vector2 cell{(static_cast<float>(index % kColumns) - 7.0f) * kPitch,
                               330.0f - static_cast<float>(index / kColumns) * kPitch};
    engine::Button& button = ui::CaptionedButton(tab, id, id, ui::Centred(cell, {kButton, kButton}));
    GameObject& object = *button.gameObject();
    auto* lock = object.AddComponent<classic::LevelLock>();
    lock->level = id;
    button.onClick.Bind(lock, "Click");

    lock->theLock = ui::Picture(object, "theLock").gameObject();
    lock->theNumber =
        ui::Label(object, "theNumber", id, ui::Centred({0.0f, 0.0f}, {kButton, kButton})).gameObject();
    return *lock;
}

}  // namespace

GameObject& BuildClassicMenuCanvas(engine::Scene& scene) {
    return ui::ScreenCanvas(scene.CreateObject("MenuCanvas"), 0);
}

classic::DBManager& BuildClassicDBManager(engine::Scene& scene) {
    return *scene.CreateObject("DBManager").AddComponent<classic::DBManager>();
}

classic::LevelLoader& BuildClassicMenuLoader(engine::Scene& scene) {
    return *scene.CreateObject("LevelLoader").AddComponent<classic::LevelLoader>();
}

ClassicLevelGrid BuildClassicLevelGrid(GameObject& canvas) {
    ClassicLevelGrid grid;
    grid.levelMenu = &ui::Child(canvas, "LevelMenu");
    // Iterates over the addresses of the struct's fields, so one body can both pick the name and
    // store the new tab.
    for (GameObject** tab : {&grid.missions, &grid.missions2, &grid.missions3, &grid.freemode}) {
        const char* name = tab == &grid.missions    ? "missions"
                           : tab == &grid.missions2 ? "missions2"
                           : tab == &grid.missions3 ? "missions3"
                                                    : "freemode";
        *tab = &ui::Child(*grid.levelMenu, name);
    }
    // Needs all four tabs in place, since TabOf's result is dereferenced. Pushing in loop order
    // keeps locks[i] matched to Levels[i].
    for (int i = 0; i < static_cast<int>(GameConfigs::Levels.size()); ++i)
        grid.locks.push_back(
            &LockButton(*TabOf(grid, i), GameConfigs::Levels[static_cast<std::size_t>(i)], i));
    return grid;
}

classic::LevelOpen& BuildClassicLevelOpen(GameObject& canvas) {
    GameObject& holder = ui::Child(canvas, "ModePanels");
    auto* open = holder.AddComponent<classic::LevelOpen>();
    struct Mode {
        const char* name;
        engine::Ref<GameObject> classic::LevelOpen::*panel;
        engine::Ref<engine::Scrollbar> classic::LevelOpen::*bar;
    };
    // Member pointers pair each name with its two LevelOpen fields, so a further mode needs only
    // another row here.
    const Mode modes[] = {{"Starter", &classic::LevelOpen::Starter, &classic::LevelOpen::StarterSlider},
                          {"Time", &classic::LevelOpen::Time, &classic::LevelOpen::TimeSlider},
                          {"Hard", &classic::LevelOpen::Hard, &classic::LevelOpen::HardSlider},
                          {"Hardcore", &classic::LevelOpen::Hardcore, &classic::LevelOpen::HardcoreSlider}};
    for (const Mode& mode : modes) {
        GameObject& panel = ui::Box(holder, mode.name, ui::Centred({0.0f, 0.0f}, {900.0f, 500.0f}));
        ui::Label(panel, std::string(mode.name) + "Title", mode.name, ui::Centred({0.0f, 150.0f}, kTextSize));
        GameObject& bar = ui::Child(panel, std::string(mode.name) + "Slider");
        ui::Place(bar, ui::Centred({0.0f, -100.0f}, {700.0f, 40.0f}));
        auto* scroll = bar.AddComponent<engine::Scrollbar>();
        scroll->interactable = false;
        (open->*mode.panel) = &panel;
        (open->*mode.bar) = scroll;
    }
    return *open;
}

void BuildClassicMenuScene(engine::Scene& scene) {
    GameObject& canvas = BuildClassicMenuCanvas(scene);
    BuildClassicDBManager(scene);
    BuildClassicMenuLoader(scene);
    const ClassicLevelGrid grid = BuildClassicLevelGrid(canvas);
    classic::LevelOpen& modes = BuildClassicLevelOpen(canvas);
    // The grid is a local, so only the pointers inside it may be kept after this call.
    BuildClassicMenus(canvas, grid, modes);
}

}  // namespace content
