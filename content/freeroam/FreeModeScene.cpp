#include "content/freeroam/FreeModeScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameFacts.h"
#include "content/frontend/Widgets.h"
#include "content/parking/GameplayFactoryScene.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "freeroam/Checkpoint.h"
#include "freeroam/DisableObjectAfterDelay.h"
#include "freeroam/DistanceCalculator.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/GameManagerFreeMode.h"
#include "freeroam/MissionCheckPoint.h"
#include "freeroam/MobileMissionHandler.h"
#include "freeroam/ParkingPoint.h"
#include "parking/AllLevelRewards.h"
#include "parking/CarCollisions.h"
#include "parking/CustomCamera.h"
#include "parking/DestroyAfterDelay.h"
#include "parking/EnableNoThanksBtn.h"
#include "sdk/minimap/MinimapItem.h"
#include "sdk/purchase/IAPButton.h"
#include "sdk/purchase/PurchaseStore.h"
#include "sdk/vehicle/CameraDragArea.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/ControllerButton.h"

namespace content {

const char* const kFreeModeSceneName = GameFacts::kFreeModeScene;

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using freeroam::GameManagerFreeMode;
using freeroam::MobileMissionHandler;
namespace widgets = content::widgets;

// The road grid: five avenues running north (x) and five streets running east (z), 36 m wide, with a block
// of buildings in every square between them. The roads are wide enough for a car to turn from a crossing
// onto any point of a street up to 25 m away.
constexpr float kAvenues[] = {-160.0f, -80.0f, 0.0f, 80.0f, 160.0f};
constexpr float kStreets[] = {-80.0f, 0.0f, 80.0f, 160.0f, 240.0f};
constexpr float kRoadWidth = 36.0f;
constexpr float kBlockHeight = 12.0f;
constexpr float kCityMargin = 30.0f;  // open ground between the outer roads and the city wall

// Where the cars start: the crossing C2, facing north along the middle avenue.
const Vector3 kStart{0.0f, 1.0f, 0.0f};

// Missions by number: 0 checkpoints, 1 parking, 2 distance, 3 the long checkpoint run.
const char* const kHeadings[] = {"Checkpoint Run", "Parking Job", "Distance Run", "Checkpoint Marathon"};
const char* const kObjectives[] = {"Drive through 3 checkpoints", "Park in the marked spot",
                                   "Drive 1000 metres", "Drive through all 5 checkpoints"};
constexpr int kTaskCounts[] = {3, 1, 1, 5};
constexpr parking::LevelReward kRewards[] = {
    {0, 100, 200, 300}, {1, 150, 250, 350}, {2, 200, 300, 500}, {3, 300, 500, 700}};

// The givers and the objectives, all on open road.
struct Place {
    const char* name;
    Vector3 position;
    int mission;  // the giver's mission number (unused for the objectives)
};
// Each lies straight ahead of the start along the middle avenue or within 25 m of a crossing.
const Place kGivers[] = {{"Giver0", {0.0f, 0.0f, 25.0f}, 0},
                         {"Giver1", {0.0f, 0.0f, 135.0f}, 1},
                         {"Giver2", {0.0f, 0.0f, 215.0f}, 2},
                         {"Giver3", {-25.0f, 0.0f, 0.0f}, 3}};
const Place kCheckpoints[] = {{"Checkpoint1", {0.0f, 0.0f, 55.0f}, 0},
                              {"Checkpoint2", {25.0f, 0.0f, 80.0f}, 0},
                              {"Checkpoint3", {0.0f, 0.0f, 105.0f}, 0},
                              {"Checkpoint4", {-25.0f, 0.0f, 80.0f}, 0},
                              {"Checkpoint5", {80.0f, 0.0f, 105.0f}, 0}};
const Vector3 kParkingSpot{0.0f, 0.0f, 185.0f};
constexpr float kParkingFillSpeed = 25.0f;

const std::vector<CityPoint>& Crossings() {
    static const std::vector<CityPoint> points = [] {
        std::vector<CityPoint> made;
        for (int row = 0; row < static_cast<int>(std::size(kStreets)); ++row)
            for (int column = 0; column < static_cast<int>(std::size(kAvenues)); ++column)
                made.push_back(
                    {"Crossing" + std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1),
                     {kAvenues[column], 0.0f, kStreets[row]}});
        return made;
    }();
    return points;
}

// ---- Layout of the screen (1920 x 1080 reference, origin lower left) ----------------------------------

engine::RectTransform& Lay(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    engine::RectTransform& rect = *engine::RectTransform::Of(&object);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

void Stretch(GameObject& object) {
    engine::RectTransform& rect = *engine::RectTransform::Of(&object);
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

// A panel covering the whole screen: its backdrop takes every tap aimed at what lies below.
GameObject& Cover(GameObject& parent, const std::string& name) {
    GameObject& panel = widgets::Panel(parent, name, false);
    Stretch(panel);
    return panel;
}

// A label that never takes a tap.
engine::Text& Words(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 position, Vector2 size = {600.0f, 60.0f}) {
    engine::Text& label = widgets::Label(parent, name, text);
    label.raycastTarget = false;
    Lay(*label.gameObject(), anchor, position, size);
    return label;
}

// A picture that never takes a tap.
engine::Image& Still(GameObject& parent, const std::string& name, bool filled, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    engine::Image& image = widgets::Picture(parent, name, filled);
    image.raycastTarget = false;
    Lay(*image.gameObject(), anchor, position, size);
    return image;
}

engine::Button& Tap(GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                    const std::string& method, Vector2 anchor, Vector2 position, engine::Arg arg = {},
                    Vector2 size = {240.0f, 90.0f}) {
    engine::Button& button = widgets::ButtonTo(parent, name, target, method, std::move(arg));
    Lay(*button.gameObject(), anchor, position, size);
    return button;
}

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kTopRight{1.0f, 1.0f};
const Vector2 kBottomLeft{0.0f, 0.0f};
const Vector2 kBottomRight{1.0f, 0.0f};

// ---- The city -----------------------------------------------------------------------------------------

GameObject& Solid(engine::Scene& scene, const std::string& name, GameObject& parent, const Vector3& centre,
                  const Vector3& size) {
    GameObject& box = scene.CreateObject(name, &parent);
    box.transform()->SetLocalPosition(centre);
    box.AddComponent<engine::BoxCollider>(size);
    return box;
}

GameObject& BuildCity(engine::Scene& scene) {
    GameObject& city = scene.CreateObject("Environment");
    city.SetActive(false);
    const float west = kAvenues[0] - 0.5f * kRoadWidth - kCityMargin;
    const float east = kAvenues[std::size(kAvenues) - 1] + 0.5f * kRoadWidth + kCityMargin;
    const float south = kStreets[0] - 0.5f * kRoadWidth - kCityMargin;
    const float north = kStreets[std::size(kStreets) - 1] + 0.5f * kRoadWidth + kCityMargin;
    const float width = east - west;
    const float depth = north - south;
    const Vector3 middle{0.5f * (west + east), 0.0f, 0.5f * (south + north)};
    Solid(scene, "Ground", city, middle + Vector3{0.0f, -0.5f, 0.0f}, {width + 20.0f, 1.0f, depth + 20.0f});
    Solid(scene, "WallNorth", city, {middle.x, 3.0f, north}, {width, 6.0f, 1.0f});
    Solid(scene, "WallSouth", city, {middle.x, 3.0f, south}, {width, 6.0f, 1.0f});
    Solid(scene, "WallEast", city, {east, 3.0f, middle.z}, {1.0f, 6.0f, depth});
    Solid(scene, "WallWest", city, {west, 3.0f, middle.z}, {1.0f, 6.0f, depth});

    GameObject& blocks = scene.CreateObject("Blocks", &city);
    for (std::size_t c = 0; c + 1 < std::size(kAvenues); ++c)
        for (std::size_t r = 0; r + 1 < std::size(kStreets); ++r) {
            const float x0 = kAvenues[c] + 0.5f * kRoadWidth;
            const float x1 = kAvenues[c + 1] - 0.5f * kRoadWidth;
            const float z0 = kStreets[r] + 0.5f * kRoadWidth;
            const float z1 = kStreets[r + 1] - 0.5f * kRoadWidth;
            Solid(scene, "Block" + std::to_string(c + 1) + std::to_string(r + 1), blocks,
                  {0.5f * (x0 + x1), 0.5f * kBlockHeight, 0.5f * (z0 + z1)},
                  {x1 - x0, kBlockHeight, z1 - z0});
        }

    GameObject& crossings = scene.CreateObject("Crossings", &city);
    for (const CityPoint& point : Crossings())
        scene.CreateObject(point.name, &crossings).transform()->SetLocalPosition(point.position);
    return city;
}

// A trigger volume over the road with its icon on the minimap.
GameObject& Marker(engine::Scene& scene, GameObject& parent, GameObject& minimap, const std::string& name,
                   const Vector3& at, const Vector3& size, sdk::MinimapItem*& item) {
    GameObject& marker = scene.CreateObject(name, &parent);
    marker.transform()->SetPosition(at + Vector3{0.0f, 0.5f * size.y, 0.0f});
    marker.AddComponent<engine::BoxCollider>(size)->isTrigger = true;
    item = marker.AddComponent<sdk::MinimapItem>();
    item->icon = &widgets::Child(minimap, name + "Icon", false);
    return marker;
}

engine::Prefab PassSound() {
    return engine::Prefab("CheckpointSound", [](GameObject& root) {
        auto* chime = root.AddComponent<engine::AudioSource>();
        chime->clip = engine::AudioClip::Make("CheckpointChime", 1.0f);
        chime->playOnAwake = true;
        root.AddComponent<parking::DestroyAfterDelay>()->delay = 2.0f;
    });
}

// ---- The cars -----------------------------------------------------------------------------------------

GameObject& BuildCar(engine::Scene& scene, GameObject& cars, const CarModel& model,
                     engine::Image& distanceBar) {
    GameObject& car = scene.CreateObject(model.name, &cars);
    car.SetActive(false);
    car.transform()->SetPosition(kStart);
    sdk::CarBuilder::Build(car, model.options);
    // Only the body's collider is the player's, so each trigger sees the car once.
    if (engine::Transform* body = car.transform()->Find("Colliders/Body")) body->gameObject()->tag = "Player";

    auto* judge = car.AddComponent<parking::CarCollisions>();
    judge->FreeMode = true;
    judge->nameCollider = "Body";
    auto* tracker = car.AddComponent<freeroam::DistanceTracker>();
    tracker->distanceImage = &distanceBar;
    tracker->SetEnabled(false);

    GameObject& rig = scene.CreateObject("CameraRig", &car);
    rig.AddComponent<parking::CustomCamera>()->playerCar = &car;
    GameObject& camera = scene.CreateObject("Camera", &rig);
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>()->farClipPlane = 600.0f;
    camera.AddComponent<engine::AudioListener>();
    return car;
}

// ---- The screens --------------------------------------------------------------------------------------

void BuildDriving(GameObject& canvas, GameManagerFreeMode& manager) {
    // Dragging anywhere over the view turns the chase camera; everything after it lies on top.
    GameObject& dragArea = widgets::Child(canvas, "CameraDragArea");
    dragArea.AddComponent<engine::Image>()->color.a = 0.0f;
    dragArea.AddComponent<sdk::CameraDragArea>();
    Stretch(dragArea);

    GameObject& controls = widgets::Child(canvas, "Controls");
    Stretch(controls);
    using Pedal = sdk::ControllerButton::Kind;
    const std::tuple<const char*, Pedal, Vector2, Vector2> pedals[] = {
        {"LeftBtn", Pedal::Left, kBottomLeft, {120.0f, 120.0f}},
        {"RightBtn", Pedal::Right, kBottomLeft, {320.0f, 120.0f}},
        {"raceBtn", Pedal::Gas, kBottomRight, {-120.0f, 140.0f}},
        {"reverseBtn", Pedal::Brake, kBottomRight, {-320.0f, 120.0f}},
        {"HandbrakeBtn", Pedal::Handbrake, kBottomRight, {-520.0f, 120.0f}}};
    for (const auto& [name, kind, anchor, position] : pedals) {
        GameObject& pedal = widgets::Child(controls, name);
        pedal.AddComponent<engine::Image>();
        pedal.AddComponent<sdk::ControllerButton>()->kind = kind;
        Lay(pedal, anchor, position, {160.0f, 160.0f});
    }
    Tap(canvas, "PauseBtn", &manager, "GamePause", kTopRight, {-80.0f, -80.0f}, {}, {120.0f, 120.0f});
}

void BuildPhone(GameObject& canvas, GameManagerFreeMode& manager) {
    GameObject& objective = widgets::Panel(canvas, "missionObjectiveScreen", false);
    Lay(objective, kTopLeft, {330.0f, -90.0f}, {600.0f, 140.0f});
    engine::Text& heading2 = Words(objective, "headingText2", "", kTop, {0.0f, -35.0f}, {580.0f, 60.0f});
    engine::Text& objective2 = Words(objective, "objectiveText2", "", kTop, {0.0f, -100.0f}, {580.0f, 60.0f});

    auto message = [&](const std::string& name, const std::string& text) -> GameObject& {
        engine::Text& label = Words(canvas, name, text, kTop, {0.0f, -200.0f}, {800.0f, 80.0f});
        GameObject& object = *label.gameObject();
        object.SetActive(false);
        object.AddComponent<freeroam::DisableObjectAfterDelay>()->delay = 3.0f;
        return object;
    };
    GameObject& accepted = message("acceptedText", "Mission accepted");
    GameObject& declined = message("declinedText", "Mission declined");

    // The phone comes up on the right of the view; the car stays drivable beside it.
    GameObject& phone = widgets::Panel(canvas, "mobilePanel", false);
    Lay(phone, {1.0f, 0.5f}, {-300.0f, 0.0f}, {480.0f, 760.0f});
    manager.mobilePanel = &phone;
    // The handler sits on the phone itself: showing the phone brings its screens back for the next offer.
    auto* handler = phone.AddComponent<MobileMissionHandler>();
    GameObject& mainScreen = widgets::Child(phone, "mainScreen");
    Stretch(mainScreen);
    handler->mainScreen = &mainScreen;
    handler->headingText = &Words(mainScreen, "headingText", "", kTop, {0.0f, -80.0f}, {440.0f, 70.0f});
    handler->objectiveText = &Words(mainScreen, "objectiveText", "", kTop, {0.0f, -200.0f}, {440.0f, 120.0f});
    Tap(mainScreen, "AcceptBtn", handler, "AcceptMission", {0.5f, 0.0f}, {0.0f, 260.0f}, {},
        {360.0f, 100.0f});
    Tap(mainScreen, "DeclineBtn", handler, "DeclineMission", {0.5f, 0.0f}, {0.0f, 120.0f}, {},
        {360.0f, 100.0f});
    handler->headingText2 = &heading2;
    handler->objectiveText2 = &objective2;
    handler->missionObjectiveScreen = &objective;
    handler->acceptedText = &accepted;
    handler->declinedText = &declined;
    handler->timeToEnableAgainAfterDecline = 10;
    handler->headings.assign(std::begin(kHeadings), std::end(kHeadings));
    handler->missionObjectives.assign(std::begin(kObjectives), std::end(kObjectives));
    handler->missionTaskCounts.assign(std::begin(kTaskCounts), std::end(kTaskCounts));

    // The distance mission's progress: a car icon moving along a track at the top of the view.
    GameObject& distance = widgets::Panel(canvas, "distanceCalculatorPanel", false);
    Lay(distance, kTop, {0.0f, -60.0f}, {900.0f, 80.0f});
    auto* calculator = distance.AddComponent<freeroam::DistanceCalculator>();
    calculator->startTransform =
        Still(distance, "TrackStart", false, {0.0f, 0.5f}, {20.0f, 0.0f}, {20.0f, 20.0f})
            .gameObject()
            ->transform();
    calculator->endTransform =
        Still(distance, "TrackEnd", false, {1.0f, 0.5f}, {-20.0f, 0.0f}, {20.0f, 20.0f})
            .gameObject()
            ->transform();
    calculator->startTransform->SetPosition({-430.0f, 0.0f, 0.0f});
    calculator->endTransform->SetPosition({430.0f, 0.0f, 0.0f});
    engine::Image& bar = Still(distance, "DistanceFill", true, kCentre, {0.0f, 0.0f}, {860.0f, 30.0f});
    bar.SetFillAmount(0.0f);
    calculator->fillImage = &bar;
    calculator->carImage = Still(distance, "CarIcon", false, {0.0f, 0.5f}, {20.0f, 0.0f}, {60.0f, 60.0f})
                               .gameObject()
                               ->transform();
    handler->distanceCalculatorPanel = &distance;
}

void BuildRewardScreen(GameObject& canvas, GameManagerFreeMode& manager, MobileMissionHandler& handler) {
    GameObject& stage1 = Cover(canvas, "completePanel1");
    Words(stage1, "MissionCompleteText", "MISSION COMPLETE", kCentre, {0.0f, 0.0f}, {900.0f, 120.0f});
    handler.completePanel1 = &stage1;

    GameObject& screen = Cover(canvas, "completePanel2");
    handler.completePanel2 = &screen;
    const char* const rows[] = {"BronzeText", "SilverText", "GoldText", "TotalText"};
    for (int i = 0; i < 4; ++i)
        manager.scoreTexts.push_back(&Words(screen, rows[i], "0", kTop, {0.0f, -150.0f - 80.0f * i}));

    GameObject& multix = widgets::Child(screen, "MultixPanel");
    Lay(multix, kCentre, {0.0f, -120.0f}, {1500.0f, 140.0f});
    auto* pulse = multix.AddComponent<engine::Animation>();
    pulse->clip = engine::AnimationClip::Make("Pulse", 1.0f, engine::WrapMode::Loop);
    pulse->AddClip(pulse->clip);
    manager.MultixPanel = &multix;
    for (int i = 1; i <= 5; ++i)
        manager.ClaimRewardBtns.push_back(Tap(multix, "ClaimRewardBtn" + std::to_string(i), &manager,
                                              "MultixReward", {0.5f, 0.5f},
                                              {-600.0f + 300.0f * (i - 1), 0.0f}, i + 1, {260.0f, 110.0f})
                                              .gameObject());
    manager.DoubleRewardBtn = Tap(screen, "DoubleRewardBtn", &manager, "DoubleReward", kCentre,
                                  {0.0f, -300.0f}, {}, {360.0f, 100.0f})
                                  .gameObject();
    auto* noThanks = screen.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->delay = 3.0f;
    noThanks->noThanksBtn =
        Tap(screen, "noThanksBtn", &manager, "NoThanksMethod", {0.5f, 0.0f}, {0.0f, 80.0f}).gameObject();
    noThanks->noThanksBtn->SetActive(false);
    manager.nextBtn = Tap(screen, "nextBtn", &manager, "Next", {0.5f, 0.0f}, {250.0f, 200.0f}).gameObject();
    manager.nextBtn->SetActive(false);
    manager.homeBtn = Tap(screen, "homeBtn", &manager, "Home", {0.5f, 0.0f}, {-250.0f, 200.0f}).gameObject();
    manager.homeBtn->SetActive(false);

    // The double reward's note lies over the screen until it is closed.
    GameObject& doubled = Cover(screen, "DoubleRewardPanel");
    Words(doubled, "DoubleRewardText", "Double reward!", kCentre, {0.0f, 80.0f});
    engine::Button& ok = widgets::PlainButton(doubled, "DoubleRewardOkBtn");
    Lay(*ok.gameObject(), kCentre, {0.0f, -100.0f}, {240.0f, 90.0f});
    widgets::HideOnClick(ok, doubled);
    manager.DoubleRewardPanel = &doubled;
}

void BuildOffer(GameObject& canvas, GameManagerFreeMode& manager) {
    GameObject& countdown = widgets::Panel(canvas, "countdownPanel", false);
    Lay(countdown, kTop, {0.0f, -320.0f}, {360.0f, 120.0f});
    Words(countdown, "countdownTitle", "Ad in", kTop, {0.0f, -25.0f}, {340.0f, 40.0f});
    manager.countdownText = &Words(countdown, "countdownText", "5", kCentre, {0.0f, -15.0f}, {340.0f, 60.0f});
    manager.countdownPanel = &countdown;

    GameObject& offer = Cover(canvas, "RemoveAdsINAPP");
    Words(offer, "RemoveAdsTitle", "Play without ads", kCentre, {0.0f, 200.0f}, {900.0f, 100.0f});
    engine::Button& buy = widgets::PlainButton(offer, "RemoveAdsBuyBtn");
    Lay(*buy.gameObject(), kCentre, {0.0f, -50.0f}, {420.0f, 120.0f});
    auto* purchase = buy.gameObject()->AddComponent<sdk::IAPButton>();
    purchase->productId = sdk::PurchaseStore::kRemoveAds;
    purchase->onPurchaseComplete.Bind(&manager, "Removeads");
    purchase->onPurchaseComplete.Bind(&manager, "StopCountdown");  // the offer closes once bought
    engine::Button& close = Tap(offer, "RemoveAdsCloseBtn", &manager, "ShowIAD", kTopRight,
                                {-100.0f, -100.0f}, {}, {120.0f, 120.0f});
    widgets::HideOnClick(close, offer);
    manager.RemoveAdsINAPP = &offer;
}

void BuildPauseAndLoading(GameObject& canvas, GameManagerFreeMode& manager) {
    GameObject& pause = Cover(canvas, "PausePanel");
    Words(pause, "PausedText", "PAUSED", kCentre, {0.0f, 250.0f});
    Tap(pause, "ResumeBtn", &manager, "GameResume", kCentre, {0.0f, 60.0f});
    Tap(pause, "PauseRestartBtn", &manager, "Restart", kCentre, {0.0f, -60.0f});
    Tap(pause, "PauseHomeBtn", &manager, "Home", kCentre, {0.0f, -180.0f});
    manager.PausePanel = &pause;

    GameObject& loading = Cover(canvas, "LoadingPanel");
    engine::Image& bar = Still(loading, "LoadingBar", true, {0.5f, 0.0f}, {0.0f, 120.0f}, {1200.0f, 40.0f});
    bar.SetFillAmount(0.0f);
    manager.LoadingPanel = &loading;
    manager.LoadingBar = bar.gameObject();
}

}  // namespace

std::span<const CityPoint> FreeModeCrossings() {
    return Crossings();
}

void BuildFreeModeScene(engine::Scene& scene) {
    // The controller first, so that the buttons below can be bound to it; the music rides on its object.
    GameObject& controller = scene.CreateObject("GameManagerFreeMode");
    auto* manager = controller.AddComponent<GameManagerFreeMode>();
    auto* music = controller.AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Make("CityTheme", 120.0f);
    music->loop = true;
    music->playOnAwake = false;
    auto rewards = std::make_shared<parking::AllLevelRewards>();
    rewards->levelRewards.assign(std::begin(kRewards), std::end(kRewards));
    manager->rewardSystem = rewards;

    manager->Environment = &BuildCity(scene);
    GameObject& minimap = scene.CreateObject("Minimap");

    GameObject& canvas = widgets::ScreenCanvas(scene.CreateObject("Canvas"));
    BuildDriving(canvas, *manager);
    BuildPhone(canvas, *manager);
    auto* handler = manager->mobilePanel->GetComponent<MobileMissionHandler>();

    // The parking spot's bar lies in the view, shown while the car stands in the spot.
    GameObject& fillCanvas = widgets::Child(canvas, "ParkingFillCanvas", false);
    Lay(fillCanvas, kTop, {0.0f, -440.0f}, {700.0f, 60.0f});
    engine::Image& parkingFill =
        Still(fillCanvas, "ParkingFill", true, kCentre, {0.0f, 0.0f}, {680.0f, 40.0f});
    parkingFill.SetFillAmount(0.0f);

    BuildRewardScreen(canvas, *manager, *handler);
    BuildOffer(canvas, *manager);
    BuildPauseAndLoading(canvas, *manager);

    // The givers, each offering its mission while the car is inside.
    GameObject& mission = scene.CreateObject("Mission");
    manager->Mission = &mission;
    const engine::Prefab sound = PassSound();
    for (const Place& place : kGivers) {
        sdk::MinimapItem* icon = nullptr;
        GameObject& giver =
            Marker(scene, mission, minimap, place.name, place.position, {10.0f, 4.0f, 10.0f}, icon);
        auto* offer = giver.AddComponent<freeroam::MissionCheckPoint>();
        offer->MissionNumber = place.mission;
        offer->checkpointSound = sound;
        offer->location = icon;
    }

    GameObject& checkpoints = scene.CreateObject("checkpointsObject");
    checkpoints.SetActive(false);
    handler->checkpointsObject = &checkpoints;
    for (const Place& place : kCheckpoints) {
        sdk::MinimapItem* icon = nullptr;
        GameObject& gate =
            Marker(scene, checkpoints, minimap, place.name, place.position, {12.0f, 4.0f, 12.0f}, icon);
        auto* checkpoint = gate.AddComponent<freeroam::Checkpoint>();
        checkpoint->checkpointSound = sound;
        checkpoint->location = icon;
    }

    GameObject& parkingRoot = scene.CreateObject("parkingObject");
    parkingRoot.SetActive(false);
    handler->parkingObject = &parkingRoot;
    sdk::MinimapItem* spotIcon = nullptr;
    GameObject& spot =
        Marker(scene, parkingRoot, minimap, "ParkingPoint", kParkingSpot, {6.0f, 4.0f, 8.0f}, spotIcon);
    auto* filling = spot.AddComponent<engine::AudioSource>();
    filling->clip = engine::AudioClip::Make("Filling", 4.0f);
    filling->loop = true;
    filling->SetEnabled(false);
    auto* parkingPoint = spot.AddComponent<freeroam::ParkingPoint>();
    parkingPoint->fillCanvas = &fillCanvas;
    parkingPoint->fillImage = &parkingFill;
    parkingPoint->fillSpeed = kParkingFillSpeed;
    parkingPoint->location = spotIcon;

    // The six garage cars, switched off until the controller picks one.
    GameObject& cars = scene.CreateObject("AllCars");
    auto* distanceBar =
        handler->distanceCalculatorPanel->GetComponent<freeroam::DistanceCalculator>()->fillImage;
    for (const CarModel& model : GarageCarModels())
        manager->AllCars.push_back(&BuildCar(scene, cars, model, *distanceBar));
}

}  // namespace content
