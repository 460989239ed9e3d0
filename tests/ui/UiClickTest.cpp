/*
 * Follows clicks and submits from the pointer to the operation bound to a button, and checks when
 * they are stopped on the way. The scene puts a button under a panel with a canvas group and binds
 * it to a receiver that counts calls. Input arrives by two routes: direct calls on the event
 * system, which act at once, and injected pointer events, which wait for the next frame. Most
 * checks compare the receiver's count before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_testing::CentreOf;
using ui_testing::UiWorld;

namespace {

// Target for bindings made by method name. It counts calls, so both missing and doubled ones are
// noticed.
class Receiver : public MonoBehaviour {
    ENGINE_METHODS(Receiver)
public:
    int presses = 0;
    int added = 0;
    void Press() { ++presses; }
    void Add(int n) { added += n; }
    void Fail() { throw std::runtime_error("broken handler"); }
};
// Bindings name methods by these strings, so a name used in Bind has to be listed here with the
// matching method.
void Receiver::Methods(MethodTable<Receiver>& m) {
    m.Add("Press", &Receiver::Press);
    m.Add("Add", &Receiver::Add);
    m.Add("Fail", &Receiver::Fail);
}

// A button at the screen centre bound to Receiver.Press, inside a panel that carries a canvas group.
struct ButtonScene {
    // Members are built in the order they are declared, and each initialiser uses earlier ones:
    // the world first, then the panel, then the button inside it. Reordering them would use
    // objects that do not exist yet.
    UiWorld world;
    GameObject& panel = world.Element("Panel", {0.0f, 0.0f}, {800.0f, 600.0f});
    CanvasGroup* group = panel.AddComponent<CanvasGroup>();
    GameObject& buttonObject = world.Element("Button", panel, {0.0f, 0.0f}, {200.0f, 80.0f});
    Button* button = buttonObject.AddComponent<Button>();
    Receiver* receiver = world.Make<Receiver>("Controller");

    // This binding is the first on the button, so it runs ahead of those the tests add.
    ButtonScene() { button->onClick.Bind(receiver, "Press"); }
};

TEST(UiClick, ReachesTheBoundOperationOnlyWhenTheButtonCanTakeIt) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> setup;
        int presses;
    };
    // Each case changes one thing about the scene and gives the presses expected from a single
    // click at the centre. A group blocks the button beneath it unless the group component is
    // disabled or a nearer group ignores its parents.
    const std::vector<Case> cases = {
        {"active and interactable", [](ButtonScene&) {}, 1},
        {"button hidden", [](ButtonScene& s) { s.buttonObject.SetActive(false); }, 0},
        {"panel hidden", [](ButtonScene& s) { s.panel.SetActive(false); }, 0},
        {"button component disabled", [](ButtonScene& s) { s.button->SetEnabled(false); }, 0},
        {"not interactable", [](ButtonScene& s) { s.button->interactable = false; }, 0},
        {"group not interactable", [](ButtonScene& s) { s.group->interactable = false; }, 0},
        {"disabled group has no say",
         [](ButtonScene& s) {
             s.group->interactable = false;
             s.group->SetEnabled(false);
         },
         1},
        {"inner group ignoring its parents",
         [](ButtonScene& s) {
             s.group->interactable = false;
             s.buttonObject.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         1},
        {"canvas disabled", [](ButtonScene& s) { s.world.canvas->SetEnabled(false); }, 0},
        {"covered by a later sibling",
         [](ButtonScene& s) {
             // Added to the canvas after the panel, so it lies on top. At 300 × 300 it covers the
             // whole 200 × 80 button and takes the pointer.
             s.world.Element("Cover", {0.0f, 0.0f}, {300.0f, 300.0f});
         },
         0},
        {"cover that passes the pointer through",
         [](ButtonScene& s) {
             s.world.Element("Cover", {0.0f, 0.0f}, {300.0f, 300.0f}).GetComponent<Image>()->raycastTarget =
                 false;
         },
         1},
    };
    for (const auto& tc : cases) {
        // A new scene for each case, since the setups hide, disable or cover things for good.
        ButtonScene s;
        tc.setup(s);
        EventSystem::ClickAt(960.0f, 540.0f);
        EXPECT_EQ(s.receiver->presses, tc.presses) << tc.name;
    }
}

TEST(UiClick, InjectedPointerClicksInTheFrameAndOnlyWhenReleasedOverTheSameButton) {
    ButtonScene s;
    Input::PointerDown(960.0f, 540.0f);
    // Five pixels off but still on the button, which spans 860 to 1060 across and 500 to 580 up.
    // Press and release need not be at the same point.
    Input::PointerUp(965.0f, 545.0f);
    EXPECT_EQ(s.receiver->presses, 0);  // nothing before the input phase
    s.world.Frame();
    EXPECT_EQ(s.receiver->presses, 1);

    // Pressed on the button, released outside it: no click.
    Input::PointerDown(960.0f, 540.0f);
    // This frame handles the press alone, so the pressed object can be seen before the release.
    s.world.Frame();
    EXPECT_EQ(EventSystem::pressedObject(), &s.buttonObject);
    Input::PointerUp(100.0f, 100.0f);
    s.world.Frame();
    EXPECT_EQ(s.receiver->presses, 1);
    EXPECT_EQ(EventSystem::pressedObject(), nullptr);

    // Pressed outside, released on the button: no click either.
    Input::PointerDown(100.0f, 100.0f);
    // Both events are handled in the same frame, so the press position has to be remembered for
    // each event and not just taken from the end of the frame.
    Input::PointerUp(960.0f, 540.0f);
    s.world.Frame();
    EXPECT_EQ(s.receiver->presses, 1);
}

TEST(UiClick, AChildElementClicksTheButtonAboveIt) {
    ButtonScene s;
    GameObject& label = s.world.Create("Label", &s.buttonObject);
    RectTransform::Of(&label)->sizeDelta = {150.0f, 40.0f};
    label.AddComponent<Text>()->text = "Play";
    // The label is hit first but has no click of its own, so the click climbs to the button, and
    // the button is what is returned.
    EXPECT_EQ(EventSystem::ClickAt(960.0f, 540.0f), &s.buttonObject);
    EXPECT_TRUE(EventSystem::ClickObject(&label));
    EXPECT_EQ(s.receiver->presses, 2);
}

TEST(UiClick, BindingsTakeTheirFixedArgumentAndListenersRunAfterThem) {
    ButtonScene s;
    std::vector<std::string> order;
    // A second binding beside Press. The 5 is stored with it and passed at each click.
    s.button->onClick.Bind(s.receiver, "Add", 5);
    s.button->onClick.AddListener(
        [&] { order.push_back("listener saw " + std::to_string(s.receiver->added)); });
    // The returned number identifies the listener for removal.
    const int removed = s.button->onClick.AddListener([&] { order.push_back("removed"); });
    s.button->onClick.RemoveListener(removed);
    EXPECT_TRUE(s.button->Click());
    EXPECT_EQ(s.receiver->presses, 1);
    EXPECT_EQ(s.receiver->added, 5);
    // The listener already sees 5, which proves that the bindings ran before it.
    EXPECT_EQ(order, std::vector<std::string>{"listener saw 5"});
    EXPECT_TRUE(s.button->onClick.BindsTo("Receiver", "Add"));
}

TEST(UiClick, AThrowingOperationIsLoggedAndInputGoesOn) {
    ButtonScene s;
    // Bound after Press, so Press has already counted when this one throws.
    s.button->onClick.Bind(s.receiver, "Fail");
    EventSystem::ClickAt(960.0f, 540.0f);
    EXPECT_TRUE(UiWorld::Logged("broken handler"));
    EXPECT_EQ(s.receiver->presses, 1);  // the binding before it ran
    // A second click shows that the earlier exception left the event system able to deliver input.
    EventSystem::ClickAt(960.0f, 540.0f);
    EXPECT_EQ(s.receiver->presses, 2);
}

TEST(UiClick, SubmitPressesAnInteractableButtonOnly) {
    ButtonScene s;
    EXPECT_TRUE(EventSystem::Submit(&s.buttonObject));
    EXPECT_EQ(s.receiver->presses, 1);
    s.group->interactable = false;
    // The group blocks submits just as it blocks clicks, so the count stays at 1.
    EventSystem::Submit(&s.buttonObject);
    EXPECT_EQ(s.receiver->presses, 1);
    EXPECT_FALSE(EventSystem::Submit(&s.panel));  // nothing above the panel takes a submit
    EXPECT_FALSE(EventSystem::Submit(nullptr));
}

TEST(UiClick, DestroyingTheButtonInItsOwnClickIsSafe) {
    ButtonScene s;
    // The object goes away while its own event is still being raised, so the event must not touch
    // the button once the listener returns.
    s.button->onClick.AddListener([&] { Object::DestroyImmediate(&s.buttonObject); });
    // Only addresses are compared here; nothing is read from the destroyed object.
    EXPECT_EQ(EventSystem::ClickAt(960.0f, 540.0f), &s.buttonObject);
    EXPECT_EQ(s.receiver->presses, 1);
    EXPECT_EQ(EventSystem::ClickAt(960.0f, 540.0f), nullptr);
    // The injected route is tried as well, as it keeps a pressed object between events.
    Input::PointerDown(960.0f, 540.0f);
    Input::PointerUp(960.0f, 540.0f);
    s.world.Frame();
    EXPECT_EQ(s.receiver->presses, 1);
}

}  // namespace
