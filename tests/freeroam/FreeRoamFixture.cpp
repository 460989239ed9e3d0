/*
 * Builds a free-roam scene in code and gives tests a handle for driving through it. Creating a
 * Roam stores the options, registers the scene's builder under a name and loads it, so a later
 * load by that name builds the same scene from the same stored options. The builder makes the
 * panels, phone, givers, objectives and cars in an order where a component exists before a button
 * or field refers to it. Tests then teleport the car, let frames run so that physics sees the new
 * position, and read the result back by object name.
 */
#include "tests/freeroam/FreeRoamFixture.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "freeroam/Checkpoint.h"
#include "freeroam/DisableObjectAfterDelay.h"
#include "freeroam/DistanceCalculator.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/MissionCheckPoint.h"
#include "freeroam/ParkingPoint.h"
#include "parking/CarCollisions.h"
#include "parking/EnableNoThanksBtn.h"
#include "sdk/minimap/MinimapItem.h"
#include "tests/parking/ParkingFixture.h"

namespace freeroam_test {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

namespace {

const char* const kSceneName = "FreeRoamFixture";
// The registered builder takes nothing but the scene, so the options reach it through this
// variable. It keeps its value between loads, and a reload during a test therefore gets the same
// cars, givers and rewards.
FixtureOptions gOptions;

GameObject& Make(Scene& scene, const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject& go = scene.CreateObject(name, parent);
    if (!active) go.SetActive(false);
    return go;
}

engine::Text* Words(Scene& scene, const std::string& name, GameObject* parent) {
    return Make(scene, name, parent).AddComponent<engine::Text>();
}

// The button calls its target by method name, so the string must match a method the target answers
// to. The target has to exist already, which is why buttons are made after the component they
// call.
GameObject& ButtonTo(Scene& scene, const std::string& name, GameObject* parent, engine::MonoBehaviour* target,
                     const std::string& method, engine::Arg arg = {}, bool active = true) {
    GameObject& go = Make(scene, name, parent, active);
    go.AddComponent<engine::Image>();
    go.AddComponent<engine::Button>()->onClick.Bind(target, method, std::move(arg));
    return go;
}

// Makes a trigger box with a minimap icon and hands the item back through the last parameter,
// because the caller's own component needs it as its location.
GameObject& Trigger(Scene& scene, const std::string& name, GameObject* parent, const Vector3& at,
                    const Vector3& size, GameObject& minimap, sdk::MinimapItem*& item) {
    GameObject& go = Make(scene, name, parent);
    go.transform()->SetPosition(at);
    go.AddComponent<engine::BoxCollider>(size)->isTrigger = true;
    item = go.AddComponent<sdk::MinimapItem>();
    // The icon hangs under the minimap and not under the trigger, so switching off the trigger's
    // parent does not hide it through the hierarchy; its own active state has to change. The name
    // gives tests a path such as "Minimap/Giver0Icon".
    item->icon = &Make(scene, name + "Icon", &minimap, false);
    return go;
}

void BuildFixture(Scene& scene) {
    const FixtureOptions& o = gOptions;
    GameObject& root = Make(scene, "Controller");
    auto* manager = root.AddComponent<freeroam::GameManagerFreeMode>();
    if (o.music) {
        auto* music = root.AddComponent<engine::AudioSource>();
        music->clip = engine::AudioClip::Make("Theme", 60.0f);
        music->loop = true;
    }
    // Without this option the controller's reward system is left as it was constructed. With it,
    // the last three numbers of a row are the bronze, silver and gold amounts: row 0 shows 100,
    // 200 and 300, and a total of 600.
    if (o.rewardRows) {
        auto rewards = std::make_shared<parking::AllLevelRewards>();
        rewards->levelRewards = {
            {0, 100, 200, 300}, {1, 150, 250, 350}, {2, 200, 300, 500}, {3, 300, 500, 700}};
        manager->rewardSystem = rewards;
    }
    manager->Environment = &Make(scene, "Environment", nullptr, false);
    manager->LoadingPanel = &Make(scene, "LoadingPanel", nullptr, false);
    manager->LoadingBar = &Make(scene, "LoadingBar", manager->LoadingPanel);
    manager->LoadingBar->AddComponent<engine::Image>()->SetFillAmount(0.0f);
    manager->PausePanel = &Make(scene, "PausePanel", nullptr, false);
    manager->countdownPanel = &Make(scene, "countdownPanel", nullptr, false);
    manager->countdownText = Words(scene, "countdownText", manager->countdownPanel);
    manager->RemoveAdsINAPP = &Make(scene, "RemoveAdsINAPP", nullptr, false);
    GameObject& minimap = Make(scene, "Minimap");

    // The phone, with the handler on it, hidden until a giver brings it up.
    GameObject& phone = Make(scene, "mobilePanel", nullptr, false);
    manager->mobilePanel = &phone;
    auto* handler = phone.AddComponent<freeroam::MobileMissionHandler>();
    handler->mainScreen = &Make(scene, "mainScreen", &phone);
    handler->headingText = Words(scene, "headingText", handler->mainScreen);
    handler->objectiveText = Words(scene, "objectiveText", handler->mainScreen);
    ButtonTo(scene, "AcceptBtn", handler->mainScreen, handler, "AcceptMission");
    ButtonTo(scene, "DeclineBtn", handler->mainScreen, handler, "DeclineMission");
    handler->headings = {"H0", "H1", "H2", "H3"};
    handler->missionObjectives = {"O0", "O1", "O2", "O3"};
    // Indexed by mission number, like the headings and objectives above: mission 0 needs three
    // tasks, missions 1 and 2 need one, mission 3 needs five. A giver with a number above 3 has no
    // entry in these tables.
    handler->missionTaskCounts = {3, 1, 1, 5};
    // Seconds from a decline to the next offer. The mission tests look just before and just after
    // this moment, at 9.9 and 10.1 seconds, so a change here moves their waits too.
    handler->timeToEnableAgainAfterDecline = 10;
    handler->missionObjectiveScreen = &Make(scene, "missionObjectiveScreen", nullptr, false);
    handler->headingText2 = Words(scene, "headingText2", handler->missionObjectiveScreen);
    handler->objectiveText2 = Words(scene, "objectiveText2", handler->missionObjectiveScreen);
    for (const char* name : {"acceptedText", "declinedText"}) {
        GameObject& message = Make(scene, name, nullptr, false);
        // The messages sit at the scene's root, so hiding the phone does not hide them; they go
        // away by this delay.
        message.AddComponent<freeroam::DisableObjectAfterDelay>()->delay = 3.0f;
        (std::string(name) == "acceptedText" ? handler->acceptedText : handler->declinedText) = &message;
    }

    // The reward screen.
    handler->completePanel1 = &Make(scene, "completePanel1", nullptr, false);
    GameObject& screen = Make(scene, "completePanel2", nullptr, false);
    handler->completePanel2 = &screen;
    for (const char* name : {"BronzeText", "SilverText", "GoldText", "TotalText"})
        manager->scoreTexts.push_back(Words(scene, name, &screen));
    GameObject& multix = Make(scene, "MultixPanel", &screen);
    auto* pulse = multix.AddComponent<engine::Animation>();
    pulse->clip = engine::AnimationClip::Make("Pulse", 1.0f, engine::WrapMode::Loop);
    manager->MultixPanel = &multix;
    // The argument is one more than the number in the name, so buttons 1 to 5 multiply by 2 to 6.
    // ClaimRewardBtn1 on a total of 750 pays 1500.
    for (int i = 1; i <= 5; ++i)
        manager->ClaimRewardBtns.push_back(
            &ButtonTo(scene, "ClaimRewardBtn" + std::to_string(i), &multix, manager, "MultixReward", i + 1));
    manager->DoubleRewardBtn = &ButtonTo(scene, "DoubleRewardBtn", &screen, manager, "DoubleReward");
    manager->DoubleRewardPanel = &Make(scene, "DoubleRewardPanel", &screen, false);
    // The decline button starts hidden, and this component, which sits on the reward screen
    // itself, is handed the button it brings up after the delay.
    auto* noThanks = screen.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->delay = 3.0f;
    noThanks->noThanksBtn = &ButtonTo(scene, "noThanksBtn", &screen, manager, "NoThanksMethod", {}, false);
    manager->nextBtn = &ButtonTo(scene, "nextBtn", &screen, manager, "Next", {}, false);
    manager->homeBtn = &ButtonTo(scene, "homeBtn", &screen, manager, "Home", {}, false);

    // The givers.
    GameObject& mission = Make(scene, "Mission");
    manager->Mission = &mission;
    // The boxes are 6 deep and the givers stand 20 apart, so a car 4 long at one giver cannot
    // touch the next: at z = 20 it covers 18 to 22, and the box at z = 40 begins at 37.
    auto giver = [&](const std::string& name, const Vector3& at, int number) {
        sdk::MinimapItem* icon = nullptr;
        GameObject& go = Trigger(scene, name, &mission, at, {6.0f, 4.0f, 6.0f}, minimap, icon);
        auto* offer = go.AddComponent<freeroam::MissionCheckPoint>();
        offer->MissionNumber = number;
        offer->location = icon;
    };
    giver("Giver0", kGiver0, 0);
    giver("Giver1", kGiver1, 1);
    // The number is passed on unchecked, so a test can place a giver for mission 2 or 3, or for
    // one such as 9 that the tables do not hold.
    if (o.extraGiver >= 0) giver("GiverX", kGiverX, o.extraGiver);

    // The objectives.
    GameObject& checkpoints = Make(scene, "checkpointsObject", nullptr, false);
    handler->checkpointsObject = &checkpoints;
    for (int n = 1; n <= 5; ++n) {
        sdk::MinimapItem* icon = nullptr;
        GameObject& go = Trigger(scene, "Checkpoint" + std::to_string(n), &checkpoints, CheckpointAt(n),
                                 {6.0f, 4.0f, 6.0f}, minimap, icon);
        go.AddComponent<freeroam::Checkpoint>()->location = icon;
    }
    GameObject& parkingRoot = Make(scene, "parkingObject", nullptr, false);
    handler->parkingObject = &parkingRoot;
    sdk::MinimapItem* spotIcon = nullptr;
    GameObject& spotObject =
        Trigger(scene, "ParkingPoint", &parkingRoot, kSpot, {6.0f, 4.0f, 8.0f}, minimap, spotIcon);
    auto* spot = spotObject.AddComponent<freeroam::ParkingPoint>();
    // The canvas stands outside parkingObject, so hiding the spot does not take it along; it has
    // to be hidden by itself.
    spot->fillCanvas = &Make(scene, "fillCanvas", nullptr, false);
    spot->fillImage = Make(scene, "parkingFill", spot->fillCanvas).AddComponent<engine::Image>();
    spot->fillSpeed = 50.0f;  // k = 1 at the 0.02-s step
    spot->location = spotIcon;

    GameObject& distance = Make(scene, "distanceCalculatorPanel", nullptr, false);
    handler->distanceCalculatorPanel = &distance;
    auto* calculator = distance.AddComponent<freeroam::DistanceCalculator>();
    calculator->fillImage = Make(scene, "distanceFill", &distance).AddComponent<engine::Image>();
    calculator->startTransform = Make(scene, "TrackStart", &distance).transform();
    calculator->endTransform = Make(scene, "TrackEnd", &distance).transform();
    // The track runs from x = 0 to x = 100, so the icon's x reads as a percentage of the fill: a
    // bar at 0.1 puts it at about 10.
    calculator->endTransform->SetPosition({100.0f, 0.0f, 0.0f});
    calculator->carImage = Make(scene, "CarIcon", &distance).transform();

    // The cars: floating bodies whose only collider, "Body", bears the player's tag.
    GameObject& cars = Make(scene, "AllCars");
    for (int i = 1; i <= o.cars; ++i) {
        GameObject& car = Make(scene, "Car" + std::to_string(i), &cars, false);
        car.transform()->SetPosition(kStart);
        // Without gravity the car stays at the height it is teleported to, level with the centres
        // of the triggers.
        car.AddComponent<engine::Rigidbody>()->useGravity = false;
        GameObject& body = Make(scene, "Body", &car);
        // The tag is on the child that holds the collider, not on the car's root. Code that reacts
        // to the player has to look at the collider's own object.
        body.tag = "Player";
        body.AddComponent<engine::BoxCollider>(Vector3{2.0f, 1.0f, 4.0f});
        car.AddComponent<parking::CarCollisions>()->FreeMode = true;
        auto* tracker = car.AddComponent<freeroam::DistanceTracker>();
        // The tracker and the distance panel share one image, so what either writes to the bar the
        // other sees.
        tracker->distanceImage = calculator->fillImage;
        // Off until a distance mission is accepted; otherwise ordinary driving would be summed and
        // could count a task.
        tracker->SetEnabled(false);
        manager->AllCars.push_back(&car);
    }
}

}  // namespace

// Checkpoint 3 stands at (20, 2, 30). With boxes 6 deep and a car 4 long, the car at checkpoint n
// ends at 10n + 2 while the next box begins at 10n + 7, so one stop touches one checkpoint.
Vector3 CheckpointAt(int n) {
    return {20.0f, 2.0f, 10.0f * static_cast<float>(n)};
}

// The order matters: the advertising manager starts before the scene loads, and the options are
// stored before the load that runs the builder.
Roam::Roam(testing_support::TestWorld& w, FixtureOptions options) : world(w) {
    if (options.withAds) interstitials = parking_test::StartAds(world);
    gOptions = options;
    // Clears what an earlier test registered, so the list holds just an empty "Menu" as the first
    // scene and the fixture as the second.
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild("Menu", [](Scene&) {});
    engine::SceneManager::AddToBuild(kSceneName, BuildFixture);
    engine::SceneManager::LoadSceneNow(kSceneName);
    world.Frame();
}

freeroam::GameManagerFreeMode& Roam::controller() const {
    return *engine::FindObjectOfType<freeroam::GameManagerFreeMode>();
}

// Goes through the phone's name because Find also reaches inactive objects. The handler must still
// exist: a test that destroys it must not call this afterwards.
freeroam::MobileMissionHandler& Roam::handler() const {
    return *Find("mobilePanel")->GetComponent<freeroam::MobileMissionHandler>();
}

freeroam::ParkingPoint& Roam::spot() const {
    return *Find("ParkingPoint")->GetComponent<freeroam::ParkingPoint>();
}

// The collision component sits on the car's root, beside the rigidbody and the tracker, so this
// finds the object that tracker() and body() search, not the tagged "Body" child.
engine::GameObject& Roam::car() const {
    return *engine::FindObjectOfType<parking::CarCollisions>()->gameObject();
}

freeroam::DistanceTracker& Roam::tracker() const {
    return *car().GetComponent<freeroam::DistanceTracker>();
}

engine::Rigidbody& Roam::body() const {
    return *car().GetComponent<engine::Rigidbody>();
}

engine::Image& Roam::distanceBar() const {
    return *Find("distanceFill")->GetComponent<engine::Image>();
}

engine::Image& Roam::parkingBar() const {
    return *Find("parkingFill")->GetComponent<engine::Image>();
}

GameObject* Roam::Find(const std::string& path) {
    return engine::SceneManager::FindByNameOrPath(path, true);
}

// Asks for the whole chain of parents, so an active child of a hidden panel counts as hidden. A
// name that is not found also gives false.
bool Roam::Shown(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

// Reads hidden labels too. The marker keeps a missing object or label apart from a label whose
// text is empty.
std::string Roam::TextOf(const std::string& path) {
    GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text>";
}

bool Roam::Press(const std::string& path) {
    GameObject* go = Find(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && go->activeInHierarchy() && button->Click();
}

// The car jumps, touching nothing on the way. The frames afterwards let physics move the body and
// report which triggers it left or entered; with 0 frames a test would still see the old state.
void Roam::MoveCar(const Vector3& position, int frames) const {
    car().transform()->SetPosition(position);
    world.RunFrames(frames);
}

// The result of the press is dropped, so a test that depends on the acceptance should check the
// handler's state. The car is still inside the giver when this returns.
void Roam::Accept(const Vector3& giver) const {
    MoveCar(giver);
    Press("AcceptBtn");
    world.Frame();
}

void Roam::PassCheckpoints(int n) const {
    for (int i = 1; i <= n; ++i) MoveCar(CheckpointAt(i));
}

}  // namespace freeroam_test
