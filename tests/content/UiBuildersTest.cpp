// The shared builders every scene's screens are made of: what a tap reaches through what they build, and when
// a show or hide bound to a button runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SceneParts.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::TestWorld;
namespace ui = content::ui;

namespace {

// Notes whether the panel it watches is shown each time its operation runs.
class Watcher : public engine::MonoBehaviour {
    ENGINE_METHODS(Watcher)
public:
    GameObject* panel = nullptr;
    std::vector<bool> seen;
    void Look() { seen.push_back(panel->activeSelf()); }
};
void Watcher::Methods(engine::MethodTable<Watcher>& m) {
    m.Add("Look", &Watcher::Look);
}

engine::Vector2 CentreOf(const GameObject& object) {
    return engine::RectTransform::ScreenRectOf(&object).center();
}

// What a finger's tap at the centre of the object reaches.
GameObject* TapOn(const GameObject& object) {
    const engine::Vector2 centre = CentreOf(object);
    return engine::EventSystem::ClickAt(centre.x, centre.y);
}

}  // namespace

TEST(UiBuilders, AShowOrHideOnClickRunsAfterWhatTheButtonAlreadyDoes) {
    TestWorld world;
    GameObject& canvas = ui::ScreenCanvas(world.Create("Canvas"));
    GameObject& panel = ui::Cover(canvas, "Panel", false);
    auto* watcher = world.Make<Watcher>("Watcher");
    watcher->panel = &panel;
    engine::Button& open = ui::ButtonTo(canvas, "Open", watcher, "Look");
    ui::ShowOnClick(open, panel);
    engine::Button& close = ui::ButtonTo(panel, "Close", watcher, "Look");
    ui::HideOnClick(close, panel);
    world.Frame();

    EXPECT_EQ(TapOn(*open.gameObject()), open.gameObject());
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(TapOn(*close.gameObject()), close.gameObject());
    EXPECT_FALSE(panel.activeSelf());
    // Each time the button's own operation saw the panel as it was before the tap.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}));
}

TEST(UiBuilders, ButtonsOfACanvasTakeCellsOfTheirOwnAndACoverTakesTheTapsOverThem) {
    TestWorld world;
    GameObject& canvas = ui::ScreenCanvas(world.Create("Canvas"));
    // Buttons in nested containers, one of them hidden, and one placed at a rectangle of its own.
    std::vector<GameObject*> buttons;
    GameObject& row = ui::Child(canvas, "Row");
    for (const char* name : {"A", "B", "C"}) buttons.push_back(ui::PlainButton(row, name).gameObject());
    GameObject& hidden = ui::Child(canvas, "Hidden", false);
    buttons.push_back(ui::PlainButton(hidden, "D").gameObject());
    buttons.push_back(ui::PlainButton(canvas, "E").gameObject());
    GameObject& placed =
        *ui::ButtonAt(canvas, "Placed", ui::Centred({0.0f, -300.0f}, {200.0f, 80.0f})).gameObject();
    // Labels, pictures and marks over a button let the tap through to it.
    ui::Label(*buttons[0], "Caption", "A");
    ui::Picture(*buttons[0], "Icon");
    ui::Mark(*buttons[0], "Selected").SetActive(true);
    world.Frame();

    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(engine::RectTransform::ScreenRectOf(buttons[i])
                             .Overlaps(engine::RectTransform::ScreenRectOf(buttons[j])))
                << buttons[i]->name << " and " << buttons[j]->name;
    for (GameObject* button : {buttons[0], buttons[1], buttons[2], buttons[4], &placed})
        EXPECT_EQ(TapOn(*button), button) << button->name;

    GameObject& cover = ui::Cover(canvas, "Cover");
    world.Frame();
    for (GameObject* button : {buttons[0], buttons[4], &placed}) {
        const engine::Vector2 centre = CentreOf(*button);
        const auto hits = engine::EventSystem::RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << button->name;
        EXPECT_EQ(hits.front().gameObject, &cover) << button->name;
    }
}

TEST(UiBuilders, CornerPedalsLieInTheBottomCornersInTheirOrder) {
    TestWorld world;
    GameObject& canvas = ui::ScreenCanvas(world.Create("Canvas"));
    const std::vector<GameObject*> pedals = content::parts::CornerPedalHud(
        canvas,
        {{{120.0f, 120.0f}, {320.0f, 120.0f}, {-120.0f, 140.0f}, {-320.0f, 120.0f}, {-520.0f, 120.0f}}});
    ASSERT_EQ(pedals.size(), 5u);
    const char* names[] = {"LeftBtn", "RightBtn", "raceBtn", "reverseBtn", "HandbrakeBtn"};
    const float width = engine::RectTransform::ScreenRectOf(&canvas).width;
    const float xs[] = {120.0f, 320.0f, width - 120.0f, width - 320.0f, width - 520.0f};
    for (std::size_t i = 0; i < pedals.size(); ++i) {
        EXPECT_EQ(pedals[i]->name, names[i]);
        const engine::Rect rect = engine::RectTransform::ScreenRectOf(pedals[i]);
        EXPECT_FLOAT_EQ(rect.center().x, xs[i]) << names[i];
        EXPECT_FLOAT_EQ(rect.width, content::parts::kCornerPedalSide) << names[i];
    }
}
