#include "content/parking/GameplayFactoryScene.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/UiLayout.h"
#include "content/parking/WarningBlink.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/AddRigidbodyAtRuntime.h"
#include "parking/AllLevelRewards.h"
#include "parking/CarCollisions.h"
#include "parking/CustomCamera.h"
#include "parking/EnableNoThanksBtn.h"
#include "parking/GameManager.h"
#include "parking/GearSystem.h"
#include "parking/ObjectPool.h"
#include "parking/TutorialManager.h"
#include "sdk/vehicle/CameraDragArea.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/CarController.h"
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
sdk::CarBuilder::Options Model(float mass, Vector3 body, float wheelbase, float track) {
    sdk::CarBuilder::Options o;
    o.mass = mass;
    o.bodySize = body;
    o.bodyCenter = {0.0f, 0.2f + 0.5f * body.y, 0.0f};  // the body's floor rides 20 cm over the ground
    o.wheelbase = wheelbase;
    o.track = track;
    return o;
}

const CarModel kCarModels[] = {
    {"Car1", Model(1200.0f, {1.8f, 1.2f, 4.2f}, 2.6f, 1.55f)},
    {"Car2", Model(1100.0f, {1.75f, 1.3f, 4.0f}, 2.5f, 1.5f)},
    {"Car3", Model(1400.0f, {1.9f, 1.3f, 4.5f}, 2.8f, 1.6f)},
    {"Car4", Model(1300.0f, {1.85f, 1.15f, 4.4f}, 2.7f, 1.6f)},
    {"Car5", Model(1900.0f, {2.0f, 1.6f, 4.8f}, 2.9f, 1.7f)},
    {"Car6", Model(1600.0f, {1.95f, 1.4f, 4.6f}, 2.8f, 1.65f)},
};
static_assert(std::size(kCarModels) == GameFacts::kGarageCars, "one model per garage car");

// Builds named objects in one scene, as an editor's hierarchy lists them.
class Builder {
public:
    explicit Builder(engine::Scene& scene) : scene_(scene) {}

    GameObject& Object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject& go = scene_.CreateObject(name, parent);
        if (!active) go.SetActive(false);
        if (parent) ui_layout::FitToParent(go, *parent);
        return go;
    }
    /// A full-screen panel that covers what lies under it while it is up.
    GameObject& Cover(const std::string& name, GameObject* parent) {
        GameObject& go = Object(name, parent, false);
        go.AddComponent<engine::Image>()->raycastTarget = true;
        return go;
    }
    GameObject& Placed(const std::string& name, GameObject* parent, const Vector3& position,
                       float heading = 0.0f) {
        GameObject& go = Object(name, parent);
        go.transform()->SetPosition(position);
        go.transform()->SetEulerAngles({0.0f, heading, 0.0f});
        return go;
    }
    GameObject& Box(const std::string& name, GameObject* parent, const Vector3& localPosition,
                    const Vector3& size, const std::string& tag = "Untagged") {
        GameObject& go = Object(name, parent);
        go.tag = tag;
        go.transform()->SetLocalPosition(localPosition);
        go.AddComponent<engine::BoxCollider>(size);
        return go;
    }
    engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text,
                        bool active = true) {
        auto* label = Object(name, parent, active).AddComponent<engine::Text>();
        label->raycastTarget = false;
        label->text = text;
        return label;
    }
    engine::Image* Picture(const std::string& name, GameObject* parent, bool active = true) {
        auto* image = Object(name, parent, active).AddComponent<engine::Image>();
        image->raycastTarget = false;
        return image;
    }
    /// A button bound to an operation of a behaviour, with an optional argument.
    engine::Button* ButtonTo(const std::string& name, GameObject* parent, engine::MonoBehaviour* target,
                             const std::string& method, engine::Arg arg = {}, bool active = true) {
        GameObject& go = Object(name, parent, active);
        go.AddComponent<engine::Image>();
        auto* button = go.AddComponent<engine::Button>();
        button->onClick.Bind(target, method, std::move(arg));
        ui_layout::PlaceButton(go);
        return button;
    }
    /// A button that only shows or hides a panel (the editor's SetActive binding).
    engine::Button* Toggler(const std::string& name, GameObject* parent, GameObject* panel, bool show) {
        GameObject& go = Object(name, parent);
        go.AddComponent<engine::Image>();
        auto* button = go.AddComponent<engine::Button>();
        ui_layout::PlaceButton(go);
        engine::Ref<GameObject> target(panel);
        button->onClick.AddListener([target, show] {
            if (target) target->SetActive(show);
        });
        return button;
    }

private:
    engine::Scene& scene_;
};

// Bay, barriers, start marker and props of one level, below its root at the origin.
void BuildLevel(Builder& b, GameObject& level, const LevelLayout& layout, parking::GameManager& manager) {
    auto& start = b.Placed("StartPoint", &level, {0.0f, 0.0f, 0.0f});
    manager.CarPositions.push_back(start.transform());

    const float width = kLargestCarWidth + layout.slack;
    const float length = kLargestCarLength + layout.slack;
    auto& bay = b.Placed("Bay", &level, {layout.bayX, 0.5f * kBayHeight, layout.bayZ}, layout.heading);
    bay.tag = "Finish_Point";
    bay.AddComponent<engine::BoxCollider>(Vector3{width, kBayHeight, length})->isTrigger = true;

    // The bay is walled on both sides and at its far end; its near end (its local -z) is the way in. Every
    // barrier is a direct child of the level, so that a script reaches it as "LevelN/BarrierM".
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, layout.heading, 0.0f);
    const Vector3 centre{layout.bayX, 0.0f, layout.bayZ};
    auto around = [&](const std::string& name, const Vector3& local, const Vector3& size,
                      const char* tag) -> GameObject& {
        GameObject& go = b.Box(name, &level, centre + turn * local, size, tag);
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
    b.Box("Barrier4", &level, {0.0f, wallY, layout.bayZ >= 0.0f ? -8.0f : 8.0f}, {0.8f, kBarrierHeight, 0.8f},
          "Barrier");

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
GameObject& BuildCar(Builder& b, GameObject& cars, const CarModel& model, const Hud& hud) {
    auto& car = b.Object(model.name, &cars, false);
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

    // One rig per car, riding below it: only the car in play has a live camera.
    auto& rig = b.Object("CameraRig", &car);
    auto* chase = rig.AddComponent<parking::CustomCamera>();
    chase->playerCar = &car;
    auto& cam = b.Object("Camera", &rig);
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>()->farClipPlane = 500.0f;
    cam.AddComponent<engine::AudioListener>();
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
    Builder b(scene);

    // The controller first, so that the buttons below can be bound to it; its references are filled as the
    // objects they name are made.
    auto& controller = b.Object("GameManager");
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
    auto& environment = b.Object("newlyCreatedEnvironment", nullptr, false);
    b.Box("Floor", &environment, {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    b.Box("HallWallNorth", &environment, {0.0f, 4.0f, 120.0f}, {240.0f, 8.0f, 1.0f});
    b.Box("HallWallSouth", &environment, {0.0f, 4.0f, -120.0f}, {240.0f, 8.0f, 1.0f});
    b.Box("HallWallEast", &environment, {120.0f, 4.0f, 0.0f}, {1.0f, 8.0f, 240.0f});
    b.Box("HallWallWest", &environment, {-120.0f, 4.0f, 0.0f}, {1.0f, 8.0f, 240.0f});
    manager->newlyCreatedEnvironment = &environment;

    for (const LevelLayout& layout : kLevelLayouts) {
        auto& level = b.Object("Level" + std::to_string(layout.number), nullptr, false);
        manager->Levels.push_back(&level);
        BuildLevel(b, level, layout, *manager);
    }

    // The HUD and the panels.
    auto& canvas = b.Object("Canvas");
    canvas.AddComponent<engine::Canvas>();
    manager->LevelText = b.Label("LevelText", &canvas, "LEVEL 01");
    Hud hud;
    hud.collisionsCount = b.Label("CollisionsCount", &canvas, "03");
    hud.warningIcon = &b.Object("WarningIcon", &canvas);
    // The blink animation switches the icon's image on and off; at rest it is off, so hits count.
    auto* warningImage = hud.warningIcon->AddComponent<engine::Image>();
    warningImage->SetEnabled(false);
    warningImage->raycastTarget = false;
    hud.warningIcon->AddComponent<WarningBlink>();
    hud.parkingIcon = &b.Object("parkingIcon", &canvas, false);
    hud.parkingFill = b.Picture("ParkingFillImage", hud.parkingIcon);
    hud.parkingFill->type = engine::Image::Type::Filled;
    hud.parkingFill->SetFillAmount(0.0f);
    hud.percentageText = b.Label("PercentageText", &canvas, "");

    // Dragging anywhere over the view turns the chase camera; the controls lie on top of it.
    auto& dragArea = b.Object("CameraDragArea", &canvas);
    dragArea.AddComponent<engine::Image>()->color.a = 0.0f;
    dragArea.AddComponent<sdk::CameraDragArea>();

    auto& controls = b.Object("Controls", &canvas);
    using Pedal = sdk::ControllerButton::Kind;
    const std::pair<const char*, Pedal> pedals[] = {{"raceBtn", Pedal::Gas},
                                                    {"reverseBtn", Pedal::Brake},
                                                    {"LeftBtn", Pedal::Left},
                                                    {"RightBtn", Pedal::Right},
                                                    {"HandbrakeBtn", Pedal::Handbrake}};
    std::vector<GameObject*> controlButtons;
    for (const auto& [name, kind] : pedals) {
        GameObject& control = b.Object(name, &controls);
        control.AddComponent<engine::Image>();
        control.AddComponent<sdk::ControllerButton>()->kind = kind;
        ui_layout::PlaceButton(control);
        controlButtons.push_back(&control);
    }
    tutorial->controls = controlButtons;
    tutorial->raceBtn = controlButtons[0];
    tutorial->reverseBtn = controlButtons[1];
    tutorial->raceArrow = b.Picture("raceArrow", &canvas, false)->gameObject();
    tutorial->reverseArrow = b.Picture("reverseArrow", &canvas, false)->gameObject();
    auto& controlPanel = b.Cover("controlPanel", &canvas);
    b.Toggler("ControlPanelCloseBtn", &controlPanel, &controlPanel, false);
    tutorial->controlPanel = &controlPanel;

    auto& gearButton = b.Object("GearBtn", &canvas);
    gearButton.AddComponent<engine::Image>();
    auto* gear = gearButton.AddComponent<parking::GearSystem>();
    gearButton.AddComponent<engine::Button>()->onClick.Bind(gear, "ToggleGear");
    ui_layout::PlaceButton(gearButton);
    gear->D = b.Picture("D", &gearButton);
    gear->R = b.Picture("R", &gearButton);
    gear->R->SetEnabled(false);

    b.ButtonTo("PauseBtn", &canvas, manager, "GamePause");
    auto& controlsPanel = b.Cover("ControlsPanel", &canvas);
    b.ButtonTo("ControlsBtn", &canvas, manager, "OpenControls")
        ->onClick.AddListener([panel = engine::Ref<GameObject>(&controlsPanel)] {
            if (panel) panel->SetActive(true);
        });
    b.ButtonTo("CloseControlsBtn", &controlsPanel, manager, "CloseControls")
        ->onClick.AddListener([panel = engine::Ref<GameObject>(&controlsPanel)] {
            if (panel) panel->SetActive(false);
        });

    auto& pausePanel = b.Cover("PausePanel", &canvas);
    b.ButtonTo("ResumeBtn", &pausePanel, manager, "GameResume");
    b.ButtonTo("PauseRestartBtn", &pausePanel, manager, "Restart");
    b.ButtonTo("PauseHomeBtn", &pausePanel, manager, "Home");
    manager->PausePanel = &pausePanel;

    auto& complete1 = b.Cover("CompletePanel_1", &canvas);
    b.Label("LevelCompleteText", &complete1, "LEVEL COMPLETE");
    manager->CompletePanel_1 = &complete1;

    auto& complete2 = b.Cover("CompletePanel_2", &canvas);
    for (const char* name : {"BronzeText", "SilverText", "GoldText", "TotalText"})
        manager->scoreTexts.push_back(b.Label(name, &complete2, "0"));
    auto& multix = b.Object("MultixPanel", &complete2, false);
    auto* pulse = multix.AddComponent<engine::Animator>();
    pulse->AddState("Pulse", 1.0f, true);
    manager->MultixPanel = &multix;
    int multiplier = 2;
    for (int i = 1; i <= 5; ++i, ++multiplier)
        manager->ClaimRewardBtns.push_back(
            b.ButtonTo("ClaimRewardBtn" + std::to_string(i), &multix, manager, "MultixReward", multiplier)
                ->gameObject());
    manager->DoubleRewardBtn = b.ButtonTo("DoubleRewardBtn", &multix, manager, "DoubleReward")->gameObject();
    auto& doublePanel = b.Cover("DoubleRewardPanel", &complete2);
    b.Toggler("DoubleRewardOkBtn", &doublePanel, &doublePanel, false);
    manager->DoubleRewardPanel = &doublePanel;
    b.ButtonTo("RewardedVideoBtn", &complete2, manager, "ShowRewarded");
    b.ButtonTo("RateUsBtn", &complete2, manager, "ShowRateUs");
    auto* noThanks = complete2.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->noThanksBtn =
        b.ButtonTo("noThanksBtn", &complete2, manager, "NoThanksMethod", {}, false)->gameObject();
    noThanks->delay = 3.0f;
    manager->nextBtn = b.ButtonTo("nextBtn", &complete2, manager, "Next", {}, false)->gameObject();
    manager->homeBtn = b.ButtonTo("homeBtn", &complete2, manager, "Home", {}, false)->gameObject();
    manager->CompletePanel_2 = &complete2;

    auto& fail1 = b.Cover("FailPanel_1", &canvas);
    manager->remainingRewardTimer = b.Label("remainingRewardTimer", &fail1, "10 Seconds");
    manager->GetExtraChanceBtn =
        b.ButtonTo("GetExtraChanceBtn", &fail1, manager, "GetExtraChance")->gameObject();
    manager->FailPanel_1 = &fail1;
    auto& extraPanel = b.Cover("GetExtraChanceRewardPanel", &canvas);
    b.Toggler("ExtraChanceOkBtn", &extraPanel, &extraPanel, false);
    manager->GetExtraChanceRewardPanel = &extraPanel;
    auto& fail2 = b.Cover("FailPanel_2", &canvas);
    b.ButtonTo("FailRestartBtn", &fail2, manager, "Restart");
    b.ButtonTo("FailHomeBtn", &fail2, manager, "Home");
    manager->FailPanel_2 = &fail2;

    manager->DummyLoading = &b.Cover("DummyLoading", &canvas);

    // The garage cars, switched off until the controller picks one.
    auto& cars = b.Object("Cars");
    for (const CarModel& model : kCarModels) manager->carObjects.push_back(&BuildCar(b, cars, model, hud));

    // The hit effects of the props, made once and lent out.
    auto* pool = b.Object("EffectPool").AddComponent<parking::ObjectPool>();
    pool->effectTemplate = HitEffectTemplate();
}

}  // namespace content
