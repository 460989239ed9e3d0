#include "content/classic/ClassicLevelScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classic/data/GameConfigs.h"
#include "classic/play/ApplicationKit.h"
#include "classic/play/BusStopAreaScript.h"
#include "classic/play/BusStopScript.h"
#include "classic/play/IfLevelIs.h"
#include "classic/play/Korna.h"
#include "classic/play/LevelLoader.h"
#include "classic/play/LevelResumer.h"
#include "classic/play/LevelSelector.h"
#include "classic/play/LevelSkipper.h"
#include "classic/play/LoseReason.h"
#include "classic/play/OnCollideLostGame.h"
#include "classic/play/RewardCallback.h"
#include "classic/play/RewardedForRealParking.h"
#include "classic/play/RewardedForSkipLevel.h"
#include "classic/play/ShowChance.h"
#include "classic/play/StartPointScript.h"
#include "classic/play/TimeIndicator.h"
#include "content/SceneParts.h"
#include "content/classic/ClassicMenusContent.h"
#include "content/ui/Widgets.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/vehicle/ControllerButton.h"
#include "sdk/vehicle/GearButton.h"
#include "sdk/vehicle/VehicleCamera.h"
#include "services/RewardedVideoEvents.h"

namespace content {

namespace {

using classic::GameConfigs;
using classic_menu::kButtonSize;
using classic_menu::kTextSize;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Stops lie 25 m apart along the road; the road drifts sideways by one of four shapes.
constexpr float kLeg = 25.0f;
constexpr std::array<std::array<float, 4>, 4> kShapes = {{
    {0.0f, 0.0f, 0.0f, 0.0f},      // straight on
    {0.0f, 2.0f, 2.0f, 0.0f},      // a lane to the right and back
    {2.0f, 4.0f, 6.0f, 6.0f},      // drifting right
    {-2.0f, -4.0f, -6.0f, -6.0f},  // drifting left
}};
constexpr float kRoadWall = 12.0f;    // the walls along the road, this far to each side
constexpr float kSquareWall = 25.0f;  // a free map's: room to turn round between its stops

// The result screens' video offers: each shows on this share of the screen's openings.
constexpr float kVideoOfferChance = 75.0f;
// What the win screen's video pays, before the store's gold and pearl rates.
constexpr int kVideoRewardGold = 500;
constexpr int kVideoRewardPearls = 2;

struct StopPlan {
    Vector3 position;
    float yaw;  // the zone's: a vehicle arriving along the road lies along its x axis
};

struct LevelPlan {
    std::string id;
    int lives = 0;
    float time = 0.0f;
    bool freeMap = false;
    std::vector<StopPlan> stops;
};

float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// Ordered levels cycle their lives (none, 3, 2) and give every third one a limit of 45 to 120 s; later
// levels have more stops. Fun maps are free maps of three stops on a straight road.
LevelPlan PlanOf(int index) {
    LevelPlan plan;
    plan.id = GameConfigs::Levels[static_cast<std::size_t>(index)];
    if (plan.id.rfind("FunMap", 0) == 0) {
        plan.freeMap = true;
        plan.time = 90.0f;
        for (int k = 0; k < 3; ++k)
            plan.stops.push_back({{0.0f, 0.0f, kLeg * static_cast<float>(k + 1)}, 270.0f});
        return plan;
    }
    constexpr std::array<int, 3> kLives = {0, 3, 2};
    plan.lives = kLives[static_cast<std::size_t>(index % 3)];
    if (index % 3 == 2) plan.time = 45.0f + 15.0f * static_cast<float>((index / 3) % 6);
    const int count = 2 + (index % 3 == 1 ? 1 : 0) + (index >= 20 ? 1 : 0);
    const auto& shape = kShapes[static_cast<std::size_t>((index / 3) % 4)];
    float x = 0.0f;
    float heading = 0.0f;
    for (int k = 0; k < count; ++k) {
        const float nextX = shape[static_cast<std::size_t>(k)];
        const float chord = std::atan2(nextX - x, kLeg) * engine::Mathf::Rad2Deg;
        // A car steered onto the next point arrives turned a little past the straight line to it.
        heading = chord + 0.5f * (chord - heading);
        x = nextX;
        plan.stops.push_back({{x, 0.0f, kLeg * static_cast<float>(k + 1)}, Wrapped(heading - 90.0f)});
    }
    return plan;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(name, "Standard");
    material->SetColor(color);
    return material;
}

void Draw(GameObject& object, const std::string& mesh, const engine::Color& color) {
    object.AddComponent<engine::MeshFilter>(mesh);
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(mesh, color));
}

// A solid grey block.
GameObject& Solid(GameObject& parent, const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject& box = parts::Solid(parent, name, position, size);
    Draw(box, "Cube", engine::Color::gray());
    return box;
}

// The horn and the gear button of the HUD, as large as its pedals.
const Vector2 kPedalSize{parts::kCornerPedalSide, parts::kCornerPedalSide};

// The shared screens and controls the runs point at.
struct Shared {
    GameObject* camera = nullptr;
    GameObject* resultCanvas = nullptr;
    GameObject* winScreen = nullptr;
    GameObject* loseScreen = nullptr;
    GameObject* winGain = nullptr;
    GameObject* loseGain = nullptr;
    engine::Text* lifeText = nullptr;
};

void BuildStop(GameObject& level, const StopPlan& plan, int number, classic::StartPointScript& run) {
    GameObject& stop = parts::Placed(level, "BusStop" + std::to_string(number), plan.position);
    stop.transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, plan.yaw, 0.0f));

    // The zone, its marker and its cube first, so that the stop finds them when it wakes.
    GameObject& area = parts::Part(stop, "Area");
    area.AddComponent<engine::BoxCollider>(Vector3{5.0f, 2.5f, 2.6f}, Vector3{0.0f, 1.25f, 0.0f})->isTrigger =
        true;
    Draw(area, "Plane", engine::Color(1.0f, 1.0f, 0.0f, 0.4f));
    GameObject& marker = parts::Placed(area, "BusStopMarker", {0.0f, 3.0f, 0.0f});
    Draw(marker, "Arrow", engine::Color::yellow());
    GameObject& cube = parts::Placed(area, "Cube", {0.0f, 0.05f, 0.0f});
    Draw(cube, "Cube", engine::Color::white());
    auto* zone = area.AddComponent<classic::BusStopAreaScript>();
    zone->tolarance = {1.5f, 1.5f};
    zone->maxSpeed = 1.5f;
    zone->areaFriction = 0.002f;
    zone->tolaranceAreaFriction = 0.3f;
    // A free map's stops come in any order, so they take the car however it turned to reach them.
    zone->angleDifferenceTolarance = run.isFreeMap ? 90.0f : 25.0f;
    zone->debug = false;
    zone->markerEffectHeight = 0.5f;
    zone->markerEffectSpeed = 0.8f;
    zone->entercolor = engine::Color::green();
    zone->exitcolor = engine::Color::white();

    stop.AddComponent<classic::BusStopScript>();
    run.busStops.push_back(&stop);
}

void BuildLevel(GameObject& levels, const LevelPlan& plan, const Shared& shared) {
    GameObject& level = parts::Part(levels, plan.id, false);  // the selector switches on the one to play

    GameObject& start = parts::Part(level, "StartPoint");
    Draw(start, "StartMarker", engine::Color::blue());
    auto* run = start.AddComponent<classic::StartPointScript>();
    run->time = plan.time;
    run->life = plan.lives;
    run->isFreeMap = plan.freeMap;
    if (plan.freeMap) {
        run->gain = 150;
        run->timeGain = 20;
    }
    run->camera = shared.camera;
    run->canvas = shared.resultCanvas;
    run->winScreen = shared.winScreen;
    run->loseScreen = shared.loseScreen;
    run->winScreenGainText = shared.winGain;
    run->loseScreenGainText = shared.loseGain;
    run->lifetext = shared.lifeText;

    for (std::size_t k = 0; k < plan.stops.size(); ++k)
        BuildStop(level, plan.stops[k], static_cast<int>(k) + 1, *run);

    // A post just behind the start, where the parking sensor hears it, and the walls along the road.
    const float roadEnd = plan.stops.back().position.z + 10.0f;
    const float wall = plan.freeMap ? kSquareWall : kRoadWall;
    GameObject* barriers[] = {
        &Solid(level, "Barrier1", {0.0f, 0.75f, -2.65f}, {0.4f, 1.5f, 0.4f}),
        &Solid(level, "Barrier2", {-wall, 0.5f, 0.5f * roadEnd}, {0.4f, 1.0f, roadEnd + 6.0f}),
        &Solid(level, "Barrier3", {wall, 0.5f, 0.5f * roadEnd}, {0.4f, 1.0f, roadEnd + 6.0f}),
    };
    for (GameObject* barrier : barriers) {
        barrier->tag = "Barrier";
        barrier->AddComponent<classic::OnCollideLostGame>();
    }
}

// The ground under a group of levels, named by the comma list of the levels it serves.
void BuildGround(GameObject& levels, int first, int last) {
    std::string name;
    for (int i = first; i <= last; ++i)
        name += (name.empty() ? "" : ",") + GameConfigs::Levels[static_cast<std::size_t>(i)];
    GameObject& ground = Solid(levels, name, {0.0f, -0.5f, 60.0f}, {60.0f, 1.0f, 180.0f});
    ground.tag = "mekan";
    ground.SetActive(false);
}

GameObject& BuildCamera(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.transform()->SetPosition({0.0f, 3.0f, -7.0f});
    camera.AddComponent<engine::Camera>()->farClipPlane = 400.0f;
    camera.AddComponent<engine::AudioListener>();
    camera.AddComponent<sdk::VehicleCamera>()->SetEnabled(false);  // the run hands it the vehicle
    GameObject& arrow = parts::Placed(camera, "arrow", {0.0f, -0.8f, 3.0f});
    Draw(arrow, "Arrow", engine::Color::green());
    return camera;
}

void BuildHud(engine::Scene& scene, classic::LevelLoader& loader, Shared& shared) {
    GameObject& hud = ui::ScreenCanvas(scene.CreateObject("HUD"), 0);
    shared.lifeText = &ui::Label(hud, "LifeText", "", {{0.0f, 1.0f}, {160.0f, -60.0f}, {240.0f, 60.0f}});
    engine::Text& clock =
        ui::Label(hud, "TimeIndicator", "", {{0.5f, 1.0f}, {0.0f, -60.0f}, {240.0f, 60.0f}});
    clock.gameObject()->AddComponent<classic::TimeIndicator>()->text = &clock;
    ui::CaptionedButton(hud, "PauseButton", "PauseButton", {{1.0f, 1.0f}, {-90.0f, -70.0f}, {120.0f, 100.0f}},
                        &loader, "afterAdPause");

    GameObject& horn = ui::Child(hud, "Korna");
    horn.AddComponent<engine::Image>();
    ui::Place(horn, {{1.0f, 0.0f}, {-120.0f, 120.0f}, kPedalSize});
    auto* sound = horn.AddComponent<engine::AudioSource>();
    sound->clip = engine::AudioClip::Make("horn", 1.0f);
    sound->loop = true;
    sound->playOnAwake = false;
    horn.AddComponent<classic::Korna>();

    // The pedals, the arrows and the handbrake, and the drive/reverse choice of the run's semi-automatic
    // gearbox above the horn: without it a car that overshot a stop could never back into it.
    parts::CornerPedalHud(
        hud, {{{120.0f, 120.0f}, {320.0f, 120.0f}, {-320.0f, 120.0f}, {-520.0f, 120.0f}, {-720.0f, 120.0f}}});
    GameObject& gearButton = ui::Child(hud, "GearBtn");
    gearButton.AddComponent<engine::Image>();
    auto* gear = gearButton.AddComponent<sdk::GearButton>();
    gearButton.AddComponent<engine::Button>()->onClick.Bind(gear, "Toggle");
    ui::Place(gearButton, {{1.0f, 0.0f}, {-120.0f, 320.0f}, kPedalSize});
    gear->D = ui::Label(gearButton, "D", "D", ui::Centred({0.0f, 0.0f}, kPedalSize)).gameObject();
    gear->R = ui::Label(gearButton, "R", "R", ui::Centred({0.0f, 0.0f}, kPedalSize)).gameObject();

    // A hint for the first level only.
    GameObject& hint = ui::Child(hud, "FirstLevelHint");
    ui::Place(hint, {{0.5f, 0.0f}, {0.0f, 160.0f}, {900.0f, 80.0f}});
    auto* onFirst = hint.AddComponent<classic::IfLevelIs>();
    onFirst->level = "1";
    ui::Label(hint, "HintText", "Stop inside each marked zone", ui::Centred({0.0f, 0.0f}, {900.0f, 80.0f}));
}

// A video offer under a chance holder: a button asking for a rewarded video, with the video's notices
// bound to the reward hooks `Hooks` on the button ("e1" loaded, "e2" failed, "e3" opening, "e4" started,
// "e5" rewarded, "e6" closed, "e7" leaving for the ad's page).
template <class Hooks>
Hooks& VideoOffer(GameObject& screen, const std::string& name, const std::string& caption, Vector2 offset) {
    GameObject& chance = ui::Child(screen, name + "Chance");
    chance.AddComponent<classic::ShowChance>()->chancePercent = kVideoOfferChance;
    engine::Button& button = ui::CaptionedButton(chance, name, caption, ui::Centred(offset, {560.0f, 90.0f}));
    auto* video = button.gameObject()->AddComponent<RewardedVideoEvents>();
    auto* hooks = button.gameObject()->AddComponent<Hooks>();
    button.onClick.Bind(video, "Show");
    const std::pair<engine::UIEvent RewardedVideoEvents::*, const char*> notices[] = {
        {&RewardedVideoEvents::OnAdLoaded, "e1"},
        {&RewardedVideoEvents::OnAdFailedToLoad, "e2"},
        {&RewardedVideoEvents::OnAdOpening, "e3"},
        {&RewardedVideoEvents::OnAdStarted, "e4"},
        {&RewardedVideoEvents::OnAdRewarded, "e5"},
        {&RewardedVideoEvents::OnAdClosed, "e6"},
        {&RewardedVideoEvents::OnAdLeavingApplication, "e7"}};
    for (const auto& [notice, hook] : notices) (video->*notice).Bind(hooks, hook);
    return *hooks;
}

void BuildResults(engine::Scene& scene, classic::LevelLoader& loader, Shared& shared) {
    GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("ResultCanvas"), 10);
    shared.resultCanvas = &canvas;

    GameObject& win = ui::Cover(canvas, "winScreen", false);
    shared.winScreen = &win;
    ui::Label(win, "WinTitle", "Level complete", ui::Centred({0.0f, 300.0f}, kTextSize));
    shared.winGain = ui::Label(win, "GainText", "", ui::Centred({0.0f, 200.0f}, kTextSize)).gameObject();
    ui::CaptionedButton(win, "Next", "Next", ui::Centred({300.0f, -250.0f}, kButtonSize), &loader,
                        "NextLevel");
    ui::CaptionedButton(win, "Restart", "Restart", ui::Centred({0.0f, -250.0f}, kButtonSize), &loader,
                        "Restart");
    ui::CaptionedButton(win, "Menu", "Menu", ui::Centred({-300.0f, -250.0f}, kButtonSize), &loader,
                        "GoToMainMenu");
    engine::Button& twice =
        ui::CaptionedButton(win, "DoubleReward", "DoubleReward", ui::Centred({0.0f, 40.0f}, {360.0f, 110.0f}),
                            &loader, "DoubleRewardGiven");
    auto* hook = twice.gameObject()->AddComponent<classic::RewardCallback>();
    hook->Reward = &ui::Label(win, "DoubleRewardText", "", ui::Centred({0.0f, 120.0f}, kTextSize));
    loader.rewardCallback = hook;
    // Gold and pearls for a video, once a win: the offer goes once it has paid. The level has no garage,
    // so no garage gold text is refreshed.
    auto& paid = VideoOffer<classic::RewardedForRealParking>(
        win, "VideoReward",
        "Watch a video: +" + std::to_string(kVideoRewardGold) + " gold, +" +
            std::to_string(kVideoRewardPearls) + " pearls",
        {0.0f, -110.0f});
    paid.reward = kVideoRewardGold;
    paid.rewardPearl = kVideoRewardPearls;
    ui::HideOn(paid.GetComponent<RewardedVideoEvents>()->OnAdRewarded, *paid.gameObject());
    auto* kit = win.AddComponent<classic::ApplicationKit>();
    ui::CaptionedButton(win, "RateUs", "RateUs", ui::Centred({600.0f, -250.0f}, kButtonSize), kit, "OpenURL",
                        std::string(kClassicAppDetailsAddress) + engine::Application::identifier);

    GameObject& lose = ui::Cover(canvas, "loseScreen", false);
    shared.loseScreen = &lose;
    shared.loseGain =
        ui::Label(lose, "LoseGainText", "", ui::Centred({0.0f, 200.0f}, kTextSize)).gameObject();
    const std::pair<classic::LoseReason::Reason, const char*> reasons[] = {
        {classic::LoseReason::Reason::lose, "lose"}, {classic::LoseReason::Reason::timesup, "timesup"}};
    for (const auto& [reason, name] : reasons) {
        GameObject& holder = ui::Child(lose, std::string("LoseReason_") + name);
        holder.AddComponent<classic::LoseReason>()->reason = reason;
        ui::Label(holder, name, reason == classic::LoseReason::Reason::lose ? "Too many hits" : "Time is up",
                  ui::Centred({0.0f, 300.0f}, kTextSize));
    }
    GameObject& noPearls =
        *ui::Label(lose, "NoPearls", "Not enough pearls", ui::Centred({0.0f, 100.0f}, kTextSize))
             .gameObject();
    noPearls.SetActive(false);
    engine::Button& resume =
        ui::CaptionedButton(lose, "Continue", "Continue", ui::Centred({-200.0f, -20.0f}, kButtonSize));
    auto* resumer = resume.gameObject()->AddComponent<classic::LevelResumer>();
    resumer->nomoney = &noPearls;
    resume.onClick.Bind(resumer, "Click");
    engine::Button& skip =
        ui::CaptionedButton(lose, "Skip", "Skip", ui::Centred({200.0f, -20.0f}, kButtonSize));
    auto* skipper = skip.gameObject()->AddComponent<classic::LevelSkipper>();
    skipper->nomoney = &noPearls;
    skip.onClick.Bind(skipper, "Click");
    // A continue for a video: lives refilled and, on a timed level, 30 s more, as the pearl continue gives.
    VideoOffer<classic::RewardedForSkipLevel>(lose, "VideoContinue", "Continue: watch a video",
                                              {0.0f, -130.0f});
    ui::CaptionedButton(lose, "Restart", "Restart", ui::Centred({150.0f, -250.0f}, kButtonSize), &loader,
                        "Restart");
    ui::CaptionedButton(lose, "Menu", "Menu", ui::Centred({-150.0f, -250.0f}, kButtonSize), &loader,
                        "GoToMainMenu");
    canvas.SetActive(false);
}

void BuildOverlay(engine::Scene& scene, classic::LevelLoader& loader) {
    GameObject& overlay = ui::ScreenCanvas(scene.CreateObject("Overlay"), 20);
    // The pause window leaves the HUD's pause button free, so that it can be pressed again.
    GameObject& pause = ui::Box(overlay, "PausePanel", ui::Centred({0.0f, 0.0f}, {800.0f, 600.0f}));
    ui::Label(pause, "PauseTitle", "Paused", ui::Centred({0.0f, 200.0f}, kTextSize));
    ui::CaptionedButton(pause, "Resume", "Resume", ui::Centred({0.0f, 40.0f}, kButtonSize), &loader,
                        "Resume");
    ui::CaptionedButton(pause, "Menu", "Menu", ui::Centred({0.0f, -120.0f}, kButtonSize), &loader,
                        "GoToMainMenu");
    auto* kit = pause.AddComponent<classic::ApplicationKit>();
    ui::CaptionedButton(pause, "MoreGames", "MoreGames", ui::Centred({-200.0f, -230.0f}, kButtonSize), kit,
                        "OpenURL", std::string(kClassicPublisherAddress));
    ui::CaptionedButton(pause, "Quit", "Quit", ui::Centred({200.0f, -230.0f}, kButtonSize), kit,
                        "ExitApplication");
    pause.SetActive(false);
    loader.pausepanel = &pause;

    GameObject& loading = ui::Cover(overlay, "LoadingScreen", false);
    GameObject& bar = ui::Child(loading, "LoadingBar");
    auto* fill = bar.AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    ui::Place(bar, ui::Centred({0.0f, -200.0f}, {1200.0f, 40.0f}));
    loader.loadingBar = fill;
    loader.percent = &ui::Label(loading, "Percent", "0", ui::Centred({0.0f, -120.0f}, kTextSize));
    loader.LoadingScreen = &loading;
}

}  // namespace

void BuildClassicLevelScene(engine::Scene& scene) {
    auto& loader = *scene.CreateObject("LevelLoader").AddComponent<classic::LevelLoader>();
    Shared shared;
    shared.camera = &BuildCamera(scene);
    BuildHud(scene, loader, shared);
    BuildResults(scene, loader, shared);
    BuildOverlay(scene, loader);

    GameObject& levels = scene.CreateObject("Levels");
    levels.AddComponent<classic::LevelSelector>();
    BuildGround(levels, 0, 29);
    BuildGround(levels, 30, 69);
    BuildGround(levels, 70, 89);
    for (int i = 0; i < static_cast<int>(GameConfigs::Levels.size()); ++i)
        BuildLevel(levels, PlanOf(i), shared);
}

}  // namespace content
