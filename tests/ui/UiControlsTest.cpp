/*
 * Checks the values, limits and events of filled images, sliders, scrollbars and toggles. Values
 * are set both from code and by clicks at screen positions worked out from a canvas centred on
 * (960, 540). Listeners record what they hear in order, which shows that changes are announced
 * once and that unchanged values stay silent. Not-a-number inputs are included because they slip
 * through ordinary comparisons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_testing::UiWorld;

namespace {

// Compares false with everything, so a clamp written as two comparisons would let it pass
// unchanged.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Settings : public MonoBehaviour {
    ENGINE_METHODS(Settings)
public:
    // Starts outside the slider's range, so a value that was never delivered cannot be mistaken
    // for a real one.
    float volume = -1.0f;
    int calls = 0;
    bool sound = false;
    void OnSliderValueChanged(float value) {
        volume = value;
        ++calls;
    }
    void SetSound(bool on) { sound = on; }
};
// The slider and toggle events find their targets through these names. Both methods take the
// event's value as their argument.
void Settings::Methods(MethodTable<Settings>& m) {
    m.Add("OnSliderValueChanged", &Settings::OnSliderValueChanged);
    m.Add("SetSound", &Settings::SetSound);
}

TEST(UiImage, FillAmountIsClampedToZeroToOne) {
    // The first entry spells out the pair type so that the others can be plain braces. 99 × 0.02
    // is 1.98, which is cut to 1, and not-a-number becomes 0.
    for (auto [set, shown] :
         {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {99.0f * 0.02f, 1.0f}, {kNaN, 0.0f}, {1.0f, 1.0f}}) {
        UiWorld world;
        Image* bar = world.Element("Bar", {0, 0}, {10, 10}).GetComponent<Image>();
        bar->type = Image::Type::Filled;
        bar->SetFillAmount(set);
        EXPECT_EQ(bar->fillAmount(), shown) << set;
    }
}

TEST(UiSlider, ValuesAreClampedToTheLimitsAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // With whole numbers 3.6 rounds to 4, and 0 is lifted to the minimum of 1. Not-a-number gives
    // the minimum, and limits that coincide at 5 leave 5 as the only value.
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1}, {1, 10, true, 3.6f, 4},
        {1, 10, true, 0, 1},         {0, 1, false, kNaN, 0}, {5, 5, false, 9, 5},
    };
    for (const auto& tc : cases) {
        UiWorld world;
        Slider* slider = world.Element("Slider", {0, 0}, {200, 20}).AddComponent<Slider>();
        // The limits and the rounding are set before the value, because SetValue applies those in
        // force when it is called.
        slider->minValue = tc.min;
        slider->maxValue = tc.max;
        slider->wholeNumbers = tc.whole;
        slider->SetValue(tc.set);
        EXPECT_EQ(slider->value(), tc.expected) << tc.set << " in " << tc.min << ".." << tc.max;
    }
}

TEST(UiSlider, RaisesItsEventOncePerChangeWithTheValue) {
    UiWorld world;
    Slider* slider = world.Element("Slider", {0, 0}, {200, 20}).AddComponent<Slider>();
    Settings* settings = world.Make<Settings>("Settings");
    slider->onValueChanged.Bind(settings, "OnSliderValueChanged");
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(0.25f);
    slider->SetValue(0.25f);  // unchanged: silent
    slider->SetValue(5.0f);   // clamped to 1
    slider->SetValue(2.0f);   // still 1: silent
    slider->SetValueWithoutNotify(0.5f);
    // Five calls give two events. The comparison is made after clamping, so 2 counts as no change
    // from 1, and the last call is silent by request.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(settings->calls, 2);
    // The bound method last heard 1, although the slider has since been moved to 0.5 without
    // notice.
    EXPECT_EQ(settings->volume, 1.0f);
    EXPECT_EQ(slider->value(), 0.5f);

    slider->maxValue = 0.4f;  // narrowing the limits pulls the value in, without an event
    EXPECT_EQ(slider->value(), 0.4f);
    EXPECT_EQ(settings->calls, 2);
}

TEST(UiSlider, ThePointerSetsTheValueByItsPositionAndMovesTheFill) {
    UiWorld world;
    GameObject& sliderObject = world.Element("Slider", {0, 0}, {200, 20});
    Slider* slider = sliderObject.AddComponent<Slider>();
    GameObject& fill = world.Create("Fill", &sliderObject);
    // The slider moves this rectangle's anchors to show its value, so the fill needs no listener.
    slider->fillRect = RectTransform::Of(&fill);

    EventSystem::ClickAt(1010, 540);  // three quarters of the way from 860 to 1060
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.75f, 1e-5f);

    // Reversing the direction measures the same point from the other end: 1 - 0.75 is 0.25.
    slider->direction = Slider::Direction::RightToLeft;
    EventSystem::ClickAt(1010, 540);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);

    slider->interactable = false;
    // This point would give 0.8, so an unchanged 0.25 shows that the click was ignored.
    EventSystem::ClickAt(900, 540);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
}

TEST(UiScrollbar, ValuesAreClampedAndStepped) {
    // Zero steps means a continuous bar. Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps
    // to 0.25. The third entry is about -0.07 and is raised to 0.
    for (auto [steps, set, expected] : {std::tuple{0, 1.5f, 1.0f},
                                        {0, -0.2f, 0.0f},
                                        {0, (20.0f - 21.0f) / 15.0f, 0.0f},
                                        {5, 0.3f, 0.25f},
                                        {0, kNaN, 0.0f}}) {
        UiWorld world;
        Scrollbar* bar = world.Element("Bar", {0, 0}, {200, 20}).AddComponent<Scrollbar>();
        bar->numberOfSteps = steps;
        bar->SetValue(set);
        EXPECT_EQ(bar->value(), expected) << steps << " " << set;
    }
    UiWorld world;
    Scrollbar* bar = world.Element("Bar", {0, 0}, {200, 20}).AddComponent<Scrollbar>();
    std::vector<float> heard;
    bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    bar->SetValue(0.5f);
    bar->SetValue(0.5f);
    // The size is cut to 1 and raises no value event, so the list below holds one entry.
    bar->SetSize(3.0f);
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    EXPECT_EQ(bar->size(), 1.0f);
}

// Two toggles with check marks, not yet in the group, so that tests can use them alone or join
// them. The listeners capture this scene's address, so it must not be copied or moved.
struct ToggleScene {
    UiWorld world;
    ToggleGroup* group = world.Make<ToggleGroup>("Group");
    Toggle* a = MakeToggle("A", {-300, 0});
    Toggle* b = MakeToggle("B", {300, 0});
    std::vector<std::string> heard;

    // Builds one toggle and its mark. It runs while the scene's members are still being
    // initialised, before the list of heard events exists, so it may register the listener but
    // must not change the toggle's value.
    Toggle* MakeToggle(const std::string& name, const Vector2& at) {
        GameObject& go = world.Element(name, at, {100, 100});
        Toggle* t = go.AddComponent<Toggle>();
        GameObject& check = world.Element(name + "Check", go, {0, 0}, {50, 50});
        t->graphic = check.GetComponent<Image>();
        // The name is captured by value because the parameter may refer to a temporary string that
        // is gone when the event comes.
        t->onValueChanged.AddListener(
            [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return t;
    }
};

TEST(UiToggle, ClicksFlipItAndShowTheCheckMark) {
    ToggleScene s;
    Settings* settings = s.world.Make<Settings>("Settings");
    s.a->onValueChanged.Bind(settings, "SetSound");
    // Toggle A is centred 300 to the left of 960, and B is at 1260.
    EventSystem::ClickAt(660, 540);
    EXPECT_TRUE(s.a->isOn());
    EXPECT_TRUE(settings->sound);
    // The mark is shown and hidden by enabling its image, not by activating its object.
    EXPECT_TRUE(s.a->graphic->enabled());
    EventSystem::ClickAt(660, 540);
    EXPECT_FALSE(s.a->isOn());
    EXPECT_FALSE(settings->sound);
    EXPECT_FALSE(s.a->graphic->enabled());
    s.a->interactable = false;
    EventSystem::ClickAt(660, 540);
    EXPECT_FALSE(s.a->isOn());
    // The click on the toggle that was not interactable raised nothing.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"A on", "A off"}));
}

TEST(UiToggle, AGroupKeepsExactlyOneOnUnlessItAllowsSwitchingOff) {
    ToggleScene s;
    s.a->SetGroup(s.group);
    s.b->SetGroup(s.group);
    s.a->SetIsOn(true);
    // Turning B on makes the group turn A off first, which is why "A off" is heard before "B on".
    s.b->SetIsOn(true);
    EXPECT_FALSE(s.a->isOn());
    EXPECT_EQ(s.group->GetFirstActiveToggle(), s.b);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"A on", "A off", "B on"}));

    EventSystem::ClickAt(1260, 540);  // clicking the one that is on leaves it on
    EXPECT_TRUE(s.b->isOn());

    // With switching off allowed, the same click that did nothing above now leaves the group with
    // none on.
    s.group->allowSwitchOff = true;
    EventSystem::ClickAt(1260, 540);
    EXPECT_FALSE(s.group->AnyTogglesOn());

    // Turned on again so that the group-wide call has something to switch off. That call works
    // even though single toggles may not be switched off.
    s.b->SetIsOn(true);
    s.group->allowSwitchOff = false;
    s.group->SetAllTogglesOff(false);
    EXPECT_FALSE(s.b->isOn());

    // The group must forget a destroyed toggle, or turning A on would reach for one that no longer
    // exists.
    Object::DestroyImmediate(s.b->gameObject());
    s.a->SetIsOn(true);
    EXPECT_EQ(s.group->ActiveToggles(), std::vector<Toggle*>{s.a});
}

}  // namespace
