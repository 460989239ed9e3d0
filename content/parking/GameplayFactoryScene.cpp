#include "content/parking/GameplayFactoryScene.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneParts.h"
#include "content/parking/WarningBlink.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/AddRigidbodyAtRuntime.h"
#include "parking/AllLevelRewards.h"
#include "parking/CarCollisions.h"
#include "parking/EnableNoThanksBtn.h"
#include "parking/GameManager.h"
#include "parking/GearSystem.h"
#include "parking/ObjectPool.h"
#include "parking/TutorialManager.h"
#include "sdk/vehicle/CameraDragArea.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/ControllerButton.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// The levels differ in where the bay lies, which way it faces and how much room it leaves. Level 1 is
// straight ahead and roomy; level 2 lies behind the start, to be reversed into; later levels turn and
// tighten.
constexpr LevelLayout kLevelLayouts[] = {
    {1, 0.0f, 18.0f, 0.0f, 1.6f},       {2, 0.0f, -14.0f, 180.0f, 1.5f},   {3, 5.0f, 18.0f, 0.0f, 1.4f},
    {4, -5.0f, 20.0f, 0.0f, 1.4f},      {5, 8.0f, 16.0f, 90.0f, 1.3f},     {6, -8.0f, 16.0f, -90.0f, 1.3f},
    {7, 0.0f, 24.0f, 180.0f, 1.2f},     {8, 6.0f, 22.0f, 45.0f, 1.2f},     {9, -6.0f, 22.0f, -45.0f, 1.2f},
    {10, 10.0f, 12.0f, 90.0f, 1.1f},    {11, -10.0f, 12.0f, -90.0f, 1.1f}, {12, 3.0f, 26.0f, 0.0f, 1.0f},
    {13, -12.0f, 20.0f, 90.0f, 1.0f},   {14, 12.0f, 20.0f, -90.0f, 1.0f},  {15, 0.0f, 30.0f, 180.0f, 0.9f},
    {16, 7.0f, -12.0f, 180.0f, 0.9f},   {17, -7.0f, -12.0f, 180.0f, 0.9f}, {18, 9.0f, 26.0f, 45.0f, 0.8f},
    {19, -9.0f, 26.0f, -45.0f, 0.8f},   {20, 14.0f, 14.0f, 90.0f, 0.8f},   {21, -14.0f, 14.0f, -90.0f, 0.7f},
    {22, 4.0f, 32.0f, 0.0f, 0.7f},      {23, -4.0f, 32.0f, 180.0f, 0.7f},  {24, 15.0f, 24.0f, 135.0f, 0.6f},
    {25, -15.0f, 24.0f, -135.0f, 0.6f}, {26, 10.0f, -16.0f, 90.0f, 0.6f},  {27, -10.0f, -16.0f, -90.0f, 0.5f},
    {28, 0.0f, 36.0f, 0.0f, 0.5f},      {29, 18.0f, 30.0f, 45.0f, 0.4f},
};

constexpr bool NumberedInOrder(std::span<const LevelLayout> layouts) {
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i].number != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(std::size(kLevelLayouts) == GameFacts::kParkingLevels, "one layout row per parking level");
static_assert(NumberedInOrder(kLevelLayouts), "the layout rows are levels 1, 2, ... in order");

// The bay is sized for the largest garage car plus the level's slack.
constexpr float kLargestCarWidth = 2.0f;
constexpr float kLargestCarLength = 4.8f;
constexpr float kBayHeight = 4.0f;
constexpr float kBarrierHeight = 1.5f;
constexpr float kBarrierThickness = 0.4f;

// The six garage cars, in garage order ("selected_car" 0 to 5).
const CarModel kCarModels[] = {
    {"Car1", sdk::CarBuilder::Measures(1200.0f, {1.8f, 1.2f, 4.2f}, 2.6f, 1.55f)},
    {"Car2", sdk::CarBuilder::Measures(1100.0f, {1.75f, 1.3f, 4.0f}, 2.5f, 1.5f)},
    {"Car3", sdk::CarBuilder::Measures(1400.0f, {1.9f, 1.3f, 4.5f}, 2.8f, 1.6f)},
    {"Car4", sdk::CarBuilder::Measures(1300.0f, {1.85f, 1.15f, 4.4f}, 2.7f, 1.6f)},
    {"Car5", sdk::CarBuilder::Measures(1900.0f, {2.0f, 1.6f, 4.8f}, 2.9f, 1.7f)},
    {"Car6", sdk::CarBuilder::Measures(1600.0f, {1.95f, 1.4f, 4.6f}, 2.8f, 1.65f)},
};
static_assert(std::size(kCarModels) == GameFacts::kGarageCars, "one model per garage car");

// An object of a level at `position`, turned to `heading` degrees about the vertical.
GameObject& Facing(GameObject& level, const std::string& name, const Vector3& position, float heading) {
    GameObject& go = parts::Placed(level, name, position);
    go.transform()->SetEulerAngles({0.0f, heading, 0.0f});
    return go;
}

// Bay, barriers, start marker and props of one level, below its root at the origin.
void BuildLevel(GameObject& level, const LevelLayout& layout, parking::GameManager& manager) {
    auto& start = Facing(level, "StartPoint", {0.0f, 0.0f, 0.0f}, 0.0f);
    manager.CarPositions.push_back(start.transform());

    const float width = kLargestCarWidth + layout.slack;
    const float length = kLargestCarLength + layout.slack;
    auto& bay = Facing(level, "Bay", {layout.bayX, 0.5f * kBayHeight, layout.bayZ}, layout.heading);
    bay.tag = "Finish_Point";
    bay.AddComponent<engine::BoxCollider>(Vector3{width, kBayHeight, length})->isTrigger = true;

    // The bay is walled on both sides and at its far end; its near end (its local -z) is the way in. Every
    // barrier is a direct child of the level, so that a script reaches it as "LevelN/BarrierM".
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, layout.heading, 0.0f);
    const Vector3 centre{layout.bayX, 0.0f, layout.bayZ};
    auto around = [&](const std::string& name, const Vector3& local, const Vector3& size,
                      const char* tag) -> GameObject& {
        GameObject& go = parts::Solid(level, name, centre + turn * local, size);
        go.tag = tag;
        go.transform()->SetRotation(turn);
        return go;
    };
    const float sideX = 0.5f * (width + kBarrierThickness);
    const float wallY = 0.5f * kBarrierHeight;
    const Vector3 sideSize{kBarrierThickness, kBarrierHeight, length};
    around("Barrier1", {-sideX, wallY, 0.0f}, sideSize, "Barrier");
    around("Barrier2", {sideX, wallY, 0.0f}, sideSize, "Barrier");
    around("Barrier3", {0.0f, wallY, 0.5f * (length + kBarrierThickness)},
           {width + 2.0f * kBarrierThickness, kBarrierHeight, kBarrierThickness}, "Barrier");
    // A pillar 8 m from the start on the side away from the bay: never in the way, and reached by driving
    // straight back (or straight on, when the bay lies behind).
    parts::Solid(level, "Barrier4", {0.0f, wallY, layout.bayZ >= 0.0f ? -8.0f : 8.0f},
                 {0.8f, kBarrierHeight, 0.8f})
        .tag = "Barrier";

    // Two loose cones beside the way in.
    for (int side : {-1, 1}) {
        auto& cone = around(side < 0 ? "Cone1" : "Cone2",
                            {side * (0.5f * width + 1.2f), 0.4f, -(0.5f * length + 1.0f)}, {0.4f, 0.8f, 0.4f},
                            "Untagged");
        cone.AddComponent<engine::Rigidbody>()->mass = 4.0f;
        cone.AddComponent<parking::AddRigidbodyAtRuntime>();
    }
}

struct Hud {
    engine::Text* collisionsCount = nullptr;
    GameObject* warningIcon = nullptr;
    GameObject* parkingIcon = nullptr;
    engine::Image* parkingFill = nullptr;
    engine::Text* percentageText = nullptr;
};

// One garage car: the package's drivable car with the parking judge on its body collider and a chase rig.
GameObject& BuildCar(GameObject& cars, const CarModel& model, const Hud& hud) {
    auto& car = parts::Part(cars, model.name, false);
    car.tag = "Player";
    sdk::CarBuilder::Build(car, model.options);

    auto* judge = car.AddComponent<parking::CarCollisions>();
    judge->nameCollider = "Body";  // the body's box, which covers the car
    judge->LevelCompletePercentage = 90.0f;
    judge->WarningIcon = hud.warningIcon;
    judge->CollisionsCount = hud.collisionsCount;
    judge->parkingIcon = hud.parkingIcon;
    judge->ParkingFillImage = hud.parkingFill;
    judge->PercentageText = hud.percentageText;

    parts::ChaseRig(car, 500.0f);
    return car;
}

engine::Prefab HitEffectTemplate() {
    return engine::Prefab("HitEffect", [](GameObject& root) {
        auto* sparks = root.AddComponent<engine::ParticleSystem>();
        sparks->main.loop = false;
        sparks->main.duration = 0.5f;
        sparks->main.startLifetime = 0.6f;
        sparks->emission.rateOverTime = 0.0f;
        sparks->emission.bursts.push_back({0.0f, 12});
    });
}

}  // namespace

std::span<const CarModel, GameFacts::kGarageCars> GarageCarModels() {
    return kCarModels;
}

std::span<const LevelLayout, GameFacts::kParkingLevels> GameplayFactoryLayouts() {
    return kLevelLayouts;
}

void BuildGameplayFactory(engine::Scene& scene) {
    // The controller first, so that the buttons below can be bound to it; its references are filled as the
    // objects they name are made.
    auto& controller = scene.CreateObject("GameManager");
    auto* manager = controller.AddComponent<parking::GameManager>();
    auto* music = controller.AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Make("FactoryTheme", 95.0f);
    music->loop = true;
    music->playOnAwake = false;
    auto* tutorial = controller.AddComponent<parking::TutorialManager>();
    auto rewards = std::make_shared<parking::AllLevelRewards>();
    rewards->GenerateLevelRewards();
    // The generator's rule carried on to the last level, so that every level won has its row.
    for (int level = static_cast<int>(rewards->levelRewards.size()) + 1;
         level <= static_cast<int>(std::size(kLevelLayouts)); ++level)
        rewards->levelRewards.push_back(parking::AllLevelRewards::RewardByFormula(level));
    manager->rewardSystem = rewards;

    // The factory hall shared by every level.
    auto& environment = scene.CreateObject("newlyCreatedEnvironment");
    environment.SetActive(false);
    parts::Solid(environment, "Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    parts::Solid(environment, "HallWallNorth", {0.0f, 4.0f, 120.0f}, {240.0f, 8.0f, 1.0f});
    parts::Solid(environment, "HallWallSouth", {0.0f, 4.0f, -120.0f}, {240.0f, 8.0f, 1.0f});
    parts::Solid(environment, "HallWallEast", {120.0f, 4.0f, 0.0f}, {1.0f, 8.0f, 240.0f});
    parts::Solid(environment, "HallWallWest", {-120.0f, 4.0f, 0.0f}, {1.0f, 8.0f, 240.0f});
    manager->newlyCreatedEnvironment = &environment;

    for (const LevelLayout& layout : kLevelLayouts) {
        auto& level = scene.CreateObject("Level" + std::to_string(layout.number));
        level.SetActive(false);
        manager->Levels.push_back(&level);
        BuildLevel(level, layout, *manager);
    }

    // The HUD and the panels.
    auto& canvas = ui::ScreenCanvas(scene.CreateObject("Canvas"));
    manager->LevelText = &ui::Label(canvas, "LevelText", "LEVEL 01");
    Hud hud;
    hud.collisionsCount = &ui::Label(canvas, "CollisionsCount", "03");
    hud.warningIcon = &ui::Child(canvas, "WarningIcon");
    // The blink animation switches the icon's image on and off; at rest it is off, so hits count.
    auto* warningImage = hud.warningIcon->AddComponent<engine::Image>();
    warningImage->SetEnabled(false);
    warningImage->raycastTarget = false;
    hud.warningIcon->AddComponent<WarningBlink>();
    hud.parkingIcon = &ui::Child(canvas, "parkingIcon", false);
    hud.parkingFill = &ui::Picture(*hud.parkingIcon, "ParkingFillImage");
    hud.parkingFill->type = engine::Image::Type::Filled;
    hud.parkingFill->SetFillAmount(0.0f);
    hud.percentageText = &ui::Label(canvas, "PercentageText", "");

    // Dragging anywhere over the view turns the chase camera; the controls lie on top of it.
    auto& dragArea = ui::Child(canvas, "CameraDragArea");
    dragArea.AddComponent<engine::Image>()->color.a = 0.0f;
    dragArea.AddComponent<sdk::CameraDragArea>();

    using Pedal = sdk::ControllerButton::Kind;
    const parts::Pedal pedals[] = {{"raceBtn", Pedal::Gas, {}},
                                   {"reverseBtn", Pedal::Brake, {}},
                                   {"LeftBtn", Pedal::Left, {}},
                                   {"RightBtn", Pedal::Right, {}},
                                   {"HandbrakeBtn", Pedal::Handbrake, {}}};
    const std::vector<GameObject*> controlButtons = parts::PedalHud(ui::Child(canvas, "Controls"), pedals);
    tutorial->controls = controlButtons;
    tutorial->raceBtn = controlButtons[0];
    tutorial->reverseBtn = controlButtons[1];
    const auto hidden = [](engine::Image& picture) {
        picture.gameObject()->SetActive(false);
        return picture.gameObject();
    };
    tutorial->raceArrow = hidden(ui::Picture(canvas, "raceArrow"));
    tutorial->reverseArrow = hidden(ui::Picture(canvas, "reverseArrow"));
    auto& controlPanel = ui::Cover(canvas, "controlPanel", false);
    ui::HideOnClick(ui::PlainButton(controlPanel, "ControlPanelCloseBtn"), controlPanel);
    tutorial->controlPanel = &controlPanel;

    auto& gearButton = ui::Child(canvas, "GearBtn");
    gearButton.AddComponent<engine::Image>();
    auto* gear = gearButton.AddComponent<parking::GearSystem>();
    gearButton.AddComponent<engine::Button>()->onClick.Bind(gear, "ToggleGear");
    ui::PlaceInGrid(gearButton);
    gear->D = &ui::Picture(gearButton, "D");
    gear->R = &ui::Picture(gearButton, "R");
    gear->R->SetEnabled(false);

    ui::ButtonTo(canvas, "PauseBtn", manager, "GamePause");
    auto& controlsPanel = ui::Cover(canvas, "ControlsPanel", false);
    ui::ShowOnClick(ui::ButtonTo(canvas, "ControlsBtn", manager, "OpenControls"), controlsPanel);
    ui::HideOnClick(ui::ButtonTo(controlsPanel, "CloseControlsBtn", manager, "CloseControls"), controlsPanel);

    auto& pausePanel = ui::Cover(canvas, "PausePanel", false);
    ui::ButtonTo(pausePanel, "ResumeBtn", manager, "GameResume");
    ui::ButtonTo(pausePanel, "PauseRestartBtn", manager, "Restart");
    ui::ButtonTo(pausePanel, "PauseHomeBtn", manager, "Home");
    manager->PausePanel = &pausePanel;

    auto& complete1 = ui::Cover(canvas, "CompletePanel_1", false);
    ui::Label(complete1, "LevelCompleteText", "LEVEL COMPLETE");
    manager->CompletePanel_1 = &complete1;

    auto& complete2 = ui::Cover(canvas, "CompletePanel_2", false);
    for (const char* name : {"BronzeText", "SilverText", "GoldText", "TotalText"})
        manager->scoreTexts.push_back(&ui::Label(complete2, name, "0"));
    auto& multix = ui::Child(complete2, "MultixPanel", false);
    auto* pulse = multix.AddComponent<engine::Animator>();
    pulse->AddState("Pulse", 1.0f, true);
    manager->MultixPanel = &multix;
    int multiplier = 2;
    for (int i = 1; i <= 5; ++i, ++multiplier)
        manager->ClaimRewardBtns.push_back(
            ui::ButtonTo(multix, "ClaimRewardBtn" + std::to_string(i), manager, "MultixReward", multiplier)
                .gameObject());
    manager->DoubleRewardBtn = ui::ButtonTo(multix, "DoubleRewardBtn", manager, "DoubleReward").gameObject();
    auto& doublePanel = ui::Cover(complete2, "DoubleRewardPanel", false);
    ui::HideOnClick(ui::PlainButton(doublePanel, "DoubleRewardOkBtn"), doublePanel);
    manager->DoubleRewardPanel = &doublePanel;
    ui::ButtonTo(complete2, "RewardedVideoBtn", manager, "ShowRewarded");
    ui::ButtonTo(complete2, "RateUsBtn", manager, "ShowRateUs");
    // The no-thanks, next and home buttons come up as the panel's flow goes on.
    const auto later = [&](const std::string& name, const std::string& method) {
        GameObject* button = ui::ButtonTo(complete2, name, manager, method).gameObject();
        button->SetActive(false);
        return button;
    };
    auto* noThanks = complete2.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->noThanksBtn = later("noThanksBtn", "NoThanksMethod");
    noThanks->delay = 3.0f;
    manager->nextBtn = later("nextBtn", "Next");
    manager->homeBtn = later("homeBtn", "Home");
    manager->CompletePanel_2 = &complete2;

    auto& fail1 = ui::Cover(canvas, "FailPanel_1", false);
    manager->remainingRewardTimer = &ui::Label(fail1, "remainingRewardTimer", "10 Seconds");
    manager->GetExtraChanceBtn =
        ui::ButtonTo(fail1, "GetExtraChanceBtn", manager, "GetExtraChance").gameObject();
    manager->FailPanel_1 = &fail1;
    auto& extraPanel = ui::Cover(canvas, "GetExtraChanceRewardPanel", false);
    ui::HideOnClick(ui::PlainButton(extraPanel, "ExtraChanceOkBtn"), extraPanel);
    manager->GetExtraChanceRewardPanel = &extraPanel;
    auto& fail2 = ui::Cover(canvas, "FailPanel_2", false);
    ui::ButtonTo(fail2, "FailRestartBtn", manager, "Restart");
    ui::ButtonTo(fail2, "FailHomeBtn", manager, "Home");
    manager->FailPanel_2 = &fail2;

    manager->DummyLoading = &ui::Cover(canvas, "DummyLoading", false);

    // The garage cars, switched off until the controller picks one.
    auto& cars = scene.CreateObject("Cars");
    for (const CarModel& model : kCarModels) manager->carObjects.push_back(&BuildCar(cars, model, hud));

    // The hit effects of the props, made once and lent out.
    auto* pool = scene.CreateObject("EffectPool").AddComponent<parking::ObjectPool>();
    pool->effectTemplate = HitEffectTemplate();
}

}  // namespace content
