// The menu's own wheel: its pointer and pegs are laid out so that every peg ticks at the spin's top speed and
// the segment under the pointer at a stop is the one paid.
#include <gtest/gtest.h>

#include <cmath>

#include "content/frontend/MenuSceneContent.h"
#include "content/wheel/WheelPanelContent.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/wheel/WheelFixture.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"

namespace wheel_tests {
namespace {

TEST(MenuWheel, EveryPegTicksAndTheStopPaysTheSegmentUnderThePointer) {
    testing_support::TestWorld world;
    engine::GameObject& canvas = world.Create("MenuCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& mainMenu = world.Create("MainMenu", &canvas);
    content::BuildWheelPanel(canvas, mainMenu);
    engine::GameObject* panel = nullptr;
    for (int i = 0; i < canvas.transform()->childCount(); ++i)
        if (canvas.transform()->GetChild(i)->gameObject()->name == "FortuneWheelPanel")
            panel = canvas.transform()->GetChild(i)->gameObject();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    world.RunSeconds(0.1f);
    Kavrel::FortuneWheel* wheel = Kavrel::FortuneWheel::Instance();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->lightObjs.size(), 30u);
    for (int k : {11, 6}) {
        SCOPED_TRACE("draw " + std::to_string(k));
        engine::AudioSource::ClearHistory();
        engine::Random::InitState(WheelFixture::SeedFor(k));
        wheel->SpinBtnPressed();
        const Kavrel::FortuneWheelConfig* config = Kavrel::FortuneWheelConfig::Instance();
        const float start = wheel->wheelToRotate->eulerAngles().z;
        world.RunSeconds(static_cast<float>(config->duration) + 1.5f);
        ASSERT_FALSE(wheel->IsSpinning());
        EXPECT_EQ(wheel->SelectedReward(), k % 8);
        // A peg meets the pointer every 45 degrees; the tick is short enough that no player is ever busy.
        const float turned =
            static_cast<float>(config->speedMultiplier) * 360.0f + 45.0f * static_cast<float>(k) - start;
        int ticks = 0;
        for (const auto& played : engine::AudioSource::History()) ticks += played.clip == "WheelTick" ? 1 : 0;
        EXPECT_NEAR(ticks, turned / 45.0f, 1.0);
        wheel->ClosePanel();
    }
}

}  // namespace
}  // namespace wheel_tests

namespace wheel_tests {
namespace {

engine::GameObject* Named(const std::string& name) {
    engine::GameObject* object = nullptr;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (t->gameObject()->name == name) object = t->gameObject();
    return object;
}

// What a finger tapping the centre of the object's rectangle touches first, or null.
engine::GameObject* TopAt(const std::string& name) {
    engine::GameObject* object = Named(name);
    if (!object) return nullptr;
    const auto hits = engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(object).center());
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// True when the named button lies wholly on the screen and a tap at its centre lands on it (or on a part of
// it).
bool Tappable(const std::string& name) {
    const engine::GameObject* object = Named(name);
    if (!object) return false;
    const engine::Rect rect = engine::RectTransform::ScreenRectOf(object);
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.xMin() < 0.0f || rect.yMin() < 0.0f ||
        rect.xMax() > static_cast<float>(engine::Screen::width()) ||
        rect.yMax() > static_cast<float>(engine::Screen::height()))
        return false;
    for (engine::GameObject* at = TopAt(name); at; at = at->Parent())
        if (at->name == name) return true;
    return false;
}

TEST(MenuWheel, ItsButtonsTakeATapAndTheOpenPanelsCoverWhatIsBelow) {
    testing_support::TestWorld world;
    content::BuildMenuScene(world.scene());
    world.RunSeconds(0.1f);
    // A first visit opens the difficulty choice over the menu; the player confirms it first.
    EXPECT_FALSE(Tappable("SpinWheelButton")) << "the difficulty panel covers the menu";
    ASSERT_TRUE(Tappable("ConfirmButton"));
    const engine::Vector2 confirm = engine::RectTransform::ScreenRectOf(Named("ConfirmButton")).center();
    engine::EventSystem::ClickAt(confirm.x, confirm.y);
    world.RunSeconds(0.1f);
    ASSERT_TRUE(Tappable("SpinWheelButton"));
    engine::GameObject* panel = Named("FortuneWheelPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    world.RunSeconds(0.1f);
    EXPECT_FALSE(Tappable("SpinWheelButton")) << "the wheel's panel covers the menu";
    EXPECT_TRUE(Tappable("spinButton"));
    EXPECT_TRUE(Tappable("CloseWheelBtn"));

    Kavrel::FortuneWheel* wheel = Kavrel::FortuneWheel::Instance();
    ASSERT_NE(wheel, nullptr);
    wheel->_selectReward = 0;
    wheel->GivePrize();
    world.RunSeconds(1.0f);
    EXPECT_TRUE(Tappable("CollectBtn"));
    EXPECT_TRUE(Tappable("RewardMultiplyBtn"));
    EXPECT_FALSE(Tappable("spinButton")) << "the result panel covers the wheel";
    EXPECT_FALSE(Tappable("CloseWheelBtn"));
}

}  // namespace
}  // namespace wheel_tests
