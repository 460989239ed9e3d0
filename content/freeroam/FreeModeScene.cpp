/*
 * Assembles the free-roam city in code: a walled grid of streets, the cars, the mission markers
 * and the screens laid over the view. BuildFreeModeScene calls the helpers in a fixed order, since
 * they pass results on through fields of GameManagerFreeMode and MobileMissionHandler. The
 * controller comes before the buttons bound to it, and the phone before the reward screen, the
 * mission objects and the cars, which need its handler or its distance bar. Mission texts, task
 * counts and rewards sit in tables indexed by mission number. Objects that wait for their turn are
 * created inactive and handed over by pointer.
 */
#include "content/freeroam/FreeModeScene.h"

#include <memory>
#include <string>
#include <vector>

#include "common/GameFacts.h"
#include "content/SceneParts.h"
#include "content/parking/GameplayFactoryScene.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
#include "parking/DestroyAfterDelay.h"
#include "parking/EnableNoThanksBtn.h"
#include "sdk/minimap/MinimapItem.h"
#include "sdk/purchase/IAPButton.h"
#include "sdk/purchase/PurchaseStore.h"
#include "sdk/vehicle/CameraDragArea.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/ControllerButton.h"

namespace content {

// The name comes from GameFacts, so it is written down in one place.
const char* const kFreeModeSceneName = GameFacts::kFreeModeScene;

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using freeroam::GameManagerFreeMode;
using freeroam::MobileMissionHandler;

// The road grid: five avenues running north (x) and five streets running east (z), 36 m wide, with a block
// of buildings in every square between them. The roads are wide enough for a car to turn from a crossing
// onto any point of a street up to 25 m away.
constexpr float kAvenues[] = {-160.0f, -80.0f, 0.0f, 80.0f, 160.0f};
// Both lists must ascend: BuildCity takes their first and last entries as the outer roads and each
// neighbouring pair as the two sides of a block.
constexpr float kStreets[] = {-80.0f, 0.0f, 80.0f, 160.0f, 240.0f};
// Roads lie 80 m apart, so a block is 80 - 36 = 44 m square. At a width of 80 nothing would be
// left of the blocks.
constexpr float kRoadWidth = 36.0f;
constexpr float kBlockHeight = 12.0f;
constexpr float kCityMargin = 30.0f;  // open ground between the outer roads and the city wall

// Where the cars start: the crossing C2, facing north along the middle avenue.
const Vector3 kStart{0.0f, 1.0f, 0.0f};

// Missions by number: 0 checkpoints, 1 parking, 2 distance, 3 the long checkpoint run.
const char* const kHeadings[] = {"Checkpoint Run", "Parking Job", "Distance Run", "Checkpoint Marathon"};
// Read by mission number, like the headings. The figures in the text repeat kTaskCounts, so both
// have to change together: mission 0 says 3 checkpoints and counts 3 tasks.
const char* const kObjectives[] = {"Drive through 3 checkpoints", "Park in the marked spot",
                                   "Drive 1000 metres", "Drive through all 5 checkpoints"};
// Mission 3 counts 5 tasks, exactly as many as kCheckpoints has gates; a larger count needs more
// gates as well.
constexpr int kTaskCounts[] = {3, 1, 1, 5};
// One row for each mission, opening with the mission's own number.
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
// The first four lie 25 m south, east, north and west of the crossing at x 0, z 80. A gate is 12 m
// across, so it reaches from 19 to 31 m from that centre and stays clear of the crossing itself,
// which ends at 18 m.
const Place kCheckpoints[] = {{"Checkpoint1", {0.0f, 0.0f, 55.0f}, 0},
                              {"Checkpoint2", {25.0f, 0.0f, 80.0f}, 0},
                              {"Checkpoint3", {0.0f, 0.0f, 105.0f}, 0},
                              {"Checkpoint4", {-25.0f, 0.0f, 80.0f}, 0},
                              {"Checkpoint5", {80.0f, 0.0f, 105.0f}, 0}};
// On the middle avenue, 25 m north of the street at z 160. The trigger is 8 m deep and so spans z
// 181 to 189.
const Vector3 kParkingSpot{0.0f, 0.0f, 185.0f};
constexpr float kParkingFillSpeed = 25.0f;

// Lists the crossings street by street, with a letter for the avenue and a digit for the street.
// Entry 7 is row 1, column 2: CrossingC2 at the origin, where the cars start.
const std::vector<CityPoint>& Crossings() {
    // Built on the first call and kept for the life of the program, so references and spans to it
    // stay valid.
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

const Vector2 kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent. From a top anchor, a negative y offset moves a control down
// into the view.
const Vector2 kTop{0.5f, 1.0f};
const Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kTopRight{1.0f, 1.0f};

// ---- The city -----------------------------------------------------------------------------------------

GameObject& BuildCity(engine::Scene& scene) {
    // The city is switched off before its parts are added and is handed to the controller in that
    // state.
    GameObject& city = scene.CreateObject("Environment");
    city.SetActive(false);
    // The edge is the outer road's centre line plus half a road plus the margin: -160 - 18 - 30 =
    // -208 in the west and 208 in the east. South and north come to -128 and 288, so the city is
    // 416 m square around x 0, z 80.
    const float west = kAvenues[0] - 0.5f * kRoadWidth - kCityMargin;
    const float east = kAvenues[std::size(kAvenues) - 1] + 0.5f * kRoadWidth + kCityMargin;
    const float south = kStreets[0] - 0.5f * kRoadWidth - kCityMargin;
    const float north = kStreets[std::size(kStreets) - 1] + 0.5f * kRoadWidth + kCityMargin;
    const float width = east - west;
    const float depth = north - south;
    const Vector3 middle{0.5f * (west + east), 0.0f, 0.5f * (south + north)};
    // Sunk by half its thickness so that its upper face lies at y = 0, the height the roads and
    // markers count from. The extra 20 m let it run 10 m past the wall on every side.
    parts::Solid(city, "Ground", middle + Vector3{0.0f, -0.5f, 0.0f}, {width + 20.0f, 1.0f, depth + 20.0f});
    // The walls are 6 m high and centred at 3 m, so they stand on the ground without a gap.
    parts::Solid(city, "WallNorth", {middle.x, 3.0f, north}, {width, 6.0f, 1.0f});
    parts::Solid(city, "WallSouth", {middle.x, 3.0f, south}, {width, 6.0f, 1.0f});
    parts::Solid(city, "WallEast", {east, 3.0f, middle.z}, {1.0f, 6.0f, depth});
    parts::Solid(city, "WallWest", {west, 3.0f, middle.z}, {1.0f, 6.0f, depth});

    GameObject& blocks = scene.CreateObject("Blocks", &city);
    // Five roads leave four gaps in each direction, so this makes 16 blocks, Block11 to Block44.
    // Comparing c + 1 with the size keeps the lookup of the next road inside the array.
    for (std::size_t c = 0; c + 1 < std::size(kAvenues); ++c)
        for (std::size_t r = 0; r + 1 < std::size(kStreets); ++r) {
            // Each side stops half a road short of the centre line: between the avenues at -160
            // and -80 a block runs from -142 to -98.
            const float x0 = kAvenues[c] + 0.5f * kRoadWidth;
            const float x1 = kAvenues[c + 1] - 0.5f * kRoadWidth;
            const float z0 = kStreets[r] + 0.5f * kRoadWidth;
            const float z1 = kStreets[r + 1] - 0.5f * kRoadWidth;
            parts::Solid(blocks, "Block" + std::to_string(c + 1) + std::to_string(r + 1),
                         {0.5f * (x0 + x1), 0.5f * kBlockHeight, 0.5f * (z0 + z1)},
                         {x1 - x0, kBlockHeight, z1 - z0});
        }

    GameObject& crossings = scene.CreateObject("Crossings", &city);
    // Empty objects that put the crossings into the scene under the same names and positions
    // FreeModeCrossings reports.
    for (const CityPoint& point : Crossings()) parts::Placed(crossings, point.name, point.position);
    return city;
}

// A trigger volume over the road with its icon on the minimap.
GameObject& Marker(engine::Scene& scene, GameObject& parent, GameObject& minimap, const std::string& name,
                   const Vector3& at, const Vector3& size, sdk::MinimapItem*& item) {
    GameObject& marker = scene.CreateObject(name, &parent);
    // The given point lies on the road, so the volume is lifted by half its height: a 4 m box is
    // centred at 2 m and starts at the surface.
    marker.transform()->SetPosition(at + Vector3{0.0f, 0.5f * size.y, 0.0f});
    // As a trigger it reports a car that enters but does not stop it.
    marker.AddComponent<engine::BoxCollider>(size)->isTrigger = true;
    item = marker.AddComponent<sdk::MinimapItem>();
    // The icon starts hidden under the minimap object. The item goes back through the reference
    // parameter, so the caller can pass it to the marker's own component.
    item->icon = &ui::Child(minimap, name + "Icon", false);
    return marker;
}

// The returned prefab holds a recipe that sets up a root object on demand, so one prefab can serve
// all givers and checkpoints.
engine::Prefab PassSound() {
    return engine::Prefab("CheckpointSound", [](GameObject& root) {
        auto* chime = root.AddComponent<engine::AudioSource>();
        chime->clip = engine::AudioClip::Make("CheckpointChime", 1.0f);
        chime->playOnAwake = true;
        // The sound removes itself after 2 seconds, which leaves the one-second chime time to
        // finish.
        root.AddComponent<parking::DestroyAfterDelay>()->delay = 2.0f;
    });
}

// ---- The cars -----------------------------------------------------------------------------------------

GameObject& BuildCar(engine::Scene& scene, GameObject& cars, const CarModel& model,
                     engine::Image& distanceBar) {
    GameObject& car = scene.CreateObject(model.name, &cars);
    // Every car is placed at the same start point, so they have to stay inactive until one is
    // chosen; two active cars would stand inside each other.
    car.SetActive(false);
    car.transform()->SetPosition(kStart);
    sdk::CarBuilder::Build(car, model.options);
    // Only the body's collider is the player's, so each trigger sees the car once.
    if (engine::Transform* body = car.transform()->Find("Colliders/Body")) body->gameObject()->tag = "Player";

    auto* judge = car.AddComponent<parking::CarCollisions>();
    judge->FreeMode = true;
    // This has to match the name of the collider object tagged above, the last part of the path
    // Colliders/Body.
    judge->nameCollider = "Body";
    auto* tracker = car.AddComponent<freeroam::DistanceTracker>();
    // All the cars' trackers share this one bar, the same image the phone's DistanceCalculator
    // holds.
    tracker->distanceImage = &distanceBar;
    // The car starts with its tracker disabled, so switching the car on does not by itself start
    // the tracker.
    tracker->SetEnabled(false);

    parts::ChaseRig(car, 600.0f);
    return car;
}

// ---- The screens --------------------------------------------------------------------------------------

void BuildDriving(GameObject& canvas, GameManagerFreeMode& manager) {
    // Dragging anywhere over the view turns the chase camera; everything after it lies on top.
    GameObject& dragArea = ui::Child(canvas, "CameraDragArea");
    // The image is there to receive the drags; zero alpha keeps it invisible over the view.
    dragArea.AddComponent<engine::Image>()->color.a = 0.0f;
    dragArea.AddComponent<sdk::CameraDragArea>();

    // The gas pedal in the corner, a little higher than the brake and the handbrake beside it.
    parts::CornerPedalHud(
        ui::Child(canvas, "Controls"),
        {{{120.0f, 120.0f}, {320.0f, 120.0f}, {-120.0f, 140.0f}, {-320.0f, 120.0f}, {-520.0f, 120.0f}}});
    ui::ButtonAt(canvas, "PauseBtn", {kTopRight, {-80.0f, -80.0f}, {120.0f, 120.0f}}, &manager, "GamePause");
}

// Builds the mission phone and everything its handler refers to. It sets manager.mobilePanel and
// the handler's distanceCalculatorPanel, which BuildFreeModeScene reads back later, so this has to
// run before the reward screen and the cars.
void BuildPhone(GameObject& canvas, GameManagerFreeMode& manager) {
    // The objective box belongs to the canvas, not the phone, so it can stay in view when the
    // phone is hidden.
    GameObject& objective =
        ui::Box(canvas, "missionObjectiveScreen", {kTopLeft, {330.0f, -90.0f}, {600.0f, 140.0f}}, false);
    engine::Text& heading2 =
        ui::Label(objective, "headingText2", "", {kTop, {0.0f, -35.0f}, {580.0f, 60.0f}});
    engine::Text& objective2 =
        ui::Label(objective, "objectiveText2", "", {kTop, {0.0f, -100.0f}, {580.0f, 60.0f}});

    // Both messages use the same rectangle and start hidden. Each carries its own 3-second timer
    // component, which is added after the object has been switched off.
    auto message = [&](const std::string& name, const std::string& text) -> GameObject& {
        engine::Text& label = ui::Label(canvas, name, text, {kTop, {0.0f, -200.0f}, {800.0f, 80.0f}});
        GameObject& object = *label.gameObject();
        object.SetActive(false);
        object.AddComponent<freeroam::DisableObjectAfterDelay>()->delay = 3.0f;
        return object;
    };
    GameObject& accepted = message("acceptedText", "Mission accepted");
    GameObject& declined = message("declinedText", "Mission declined");

    // The phone comes up on the right of the view; the car stays drivable beside it.
    GameObject& phone =
        ui::Box(canvas, "mobilePanel", {{1.0f, 0.5f}, {-300.0f, 0.0f}, {480.0f, 760.0f}}, false);
    manager.mobilePanel = &phone;
    // The handler sits on the phone itself: showing the phone brings its screens back for the next offer.
    auto* handler = phone.AddComponent<MobileMissionHandler>();
    GameObject& mainScreen = ui::Child(phone, "mainScreen");
    handler->mainScreen = &mainScreen;
    handler->headingText = &ui::Label(mainScreen, "headingText", "", {kTop, {0.0f, -80.0f}, {440.0f, 70.0f}});
    handler->objectiveText =
        &ui::Label(mainScreen, "objectiveText", "", {kTop, {0.0f, -200.0f}, {440.0f, 120.0f}});
    ui::ButtonAt(mainScreen, "AcceptBtn", {{0.5f, 0.0f}, {0.0f, 260.0f}, {360.0f, 100.0f}}, handler,
                 "AcceptMission");
    ui::ButtonAt(mainScreen, "DeclineBtn", {{0.5f, 0.0f}, {0.0f, 120.0f}, {360.0f, 100.0f}}, handler,
                 "DeclineMission");
    handler->headingText2 = &heading2;
    handler->objectiveText2 = &objective2;
    handler->missionObjectiveScreen = &objective;
    handler->acceptedText = &accepted;
    handler->declinedText = &declined;
    handler->timeToEnableAgainAfterDecline = 10;
    // The three lists are copied in full and read in parallel, so each needs an entry for every
    // mission number the givers use, 0 to 3.
    handler->headings.assign(std::begin(kHeadings), std::end(kHeadings));
    handler->missionObjectives.assign(std::begin(kObjectives), std::end(kObjectives));
    handler->missionTaskCounts.assign(std::begin(kTaskCounts), std::end(kTaskCounts));

    // The distance mission's progress: a car icon moving along a track at the top of the view.
    GameObject& distance =
        ui::Box(canvas, "distanceCalculatorPanel", {kTop, {0.0f, -60.0f}, {900.0f, 80.0f}}, false);
    auto* calculator = distance.AddComponent<freeroam::DistanceCalculator>();
    calculator->startTransform =
        ui::Picture(distance, "TrackStart", {{0.0f, 0.5f}, {20.0f, 0.0f}, {20.0f, 20.0f}}).transform();
    calculator->endTransform =
        ui::Picture(distance, "TrackEnd", {{1.0f, 0.5f}, {-20.0f, 0.0f}, {20.0f, 20.0f}}).transform();
    // The ends match the track: the panel is 900 wide, so a mark 20 pixels inside its edge lies
    // 450 - 20 = 430 from the centre, which is also half of the 860-pixel bar.
    calculator->startTransform->SetPosition({-430.0f, 0.0f, 0.0f});
    calculator->endTransform->SetPosition({430.0f, 0.0f, 0.0f});
    engine::Image& bar =
        ui::Picture(distance, "DistanceFill", {kCentre, {0.0f, 0.0f}, {860.0f, 30.0f}}, true);
    // The bar starts empty.
    bar.SetFillAmount(0.0f);
    calculator->fillImage = &bar;
    calculator->carImage =
        ui::Picture(distance, "CarIcon", {{0.0f, 0.5f}, {20.0f, 0.0f}, {60.0f, 60.0f}}).transform();
    handler->distanceCalculatorPanel = &distance;
}

// Builds the two completion panels. The panels themselves go to the phone's handler, while the
// score texts and reward buttons on the second go to the controller, so both components must exist
// by now.
void BuildRewardScreen(GameObject& canvas, GameManagerFreeMode& manager, MobileMissionHandler& handler) {
    GameObject& stage1 = ui::Cover(canvas, "completePanel1", false);
    ui::Label(stage1, "MissionCompleteText", "MISSION COMPLETE", {kCentre, {0.0f, 0.0f}, {900.0f, 120.0f}});
    handler.completePanel1 = &stage1;

    GameObject& screen = ui::Cover(canvas, "completePanel2", false);
    handler.completePanel2 = &screen;
    // The order counts: scoreTexts is filled in this order, with the total at index 3. The rows
    // step down by 80 pixels, from 150 to 390 below the top.
    const char* const rows[] = {"BronzeText", "SilverText", "GoldText", "TotalText"};
    for (int i = 0; i < 4; ++i)
        manager.scoreTexts.push_back(
            &ui::Label(screen, rows[i], "0", {kTop, {0.0f, -150.0f - 80.0f * i}, {600.0f, 60.0f}}));

    GameObject& multix = ui::Child(screen, "MultixPanel");
    ui::Place(multix, {kCentre, {0.0f, -120.0f}, {1500.0f, 140.0f}});
    auto* pulse = multix.AddComponent<engine::Animation>();
    pulse->clip = engine::AnimationClip::Make("Pulse", 1.0f, engine::WrapMode::Loop);
    // The clip is set as the default above and also added to the component's list of clips.
    pulse->AddClip(pulse->clip);
    manager.MultixPanel = &multix;
    // Button i passes i + 1, so ClaimRewardBtn1 calls MultixReward with 2 and ClaimRewardBtn5 with
    // 6. The centres run from -600 to 600 in steps of 300, which leaves 40 pixels between buttons
    // 260 wide.
    for (int i = 1; i <= 5; ++i)
        manager.ClaimRewardBtns.push_back(
            ui::ButtonAt(multix, "ClaimRewardBtn" + std::to_string(i),
                         {kCentre, {-600.0f + 300.0f * (i - 1), 0.0f}, {260.0f, 110.0f}}, &manager,
                         "MultixReward", i + 1)
                .gameObject());
    manager.DoubleRewardBtn =
        ui::ButtonAt(screen, "DoubleRewardBtn", {kCentre, {0.0f, -300.0f}, {360.0f, 100.0f}}, &manager,
                     "DoubleReward")
            .gameObject();
    // This component sits on the completion screen rather than on the button, because the button
    // starts inactive and could not time its own appearance.
    auto* noThanks = screen.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->delay = 3.0f;
    const Vector2 size{240.0f, 90.0f};
    noThanks->noThanksBtn =
        ui::ButtonAt(screen, "noThanksBtn", {{0.5f, 0.0f}, {0.0f, 80.0f}, size}, &manager, "NoThanksMethod")
            .gameObject();
    noThanks->noThanksBtn->SetActive(false);
    manager.nextBtn =
        ui::ButtonAt(screen, "nextBtn", {{0.5f, 0.0f}, {250.0f, 200.0f}, size}, &manager, "Next")
            .gameObject();
    // Next and Home also start hidden; the controller holds both, side by side at x 250 and -250.
    manager.nextBtn->SetActive(false);
    manager.homeBtn =
        ui::ButtonAt(screen, "homeBtn", {{0.5f, 0.0f}, {-250.0f, 200.0f}, size}, &manager, "Home")
            .gameObject();
    manager.homeBtn->SetActive(false);

    // The double reward's note lies over the screen until it is closed.
    GameObject& doubled = ui::Cover(screen, "DoubleRewardPanel", false);
    ui::Label(doubled, "DoubleRewardText", "Double reward!", {kCentre, {0.0f, 80.0f}, {600.0f, 60.0f}});
    // The note covers the reward buttons beneath it, so it needs this button of its own to close.
    // It is added last and therefore lies on top.
    ui::HideOnClick(ui::ButtonAt(doubled, "DoubleRewardOkBtn", {kCentre, {0.0f, -100.0f}, size}), doubled);
    manager.DoubleRewardPanel = &doubled;
}

// Builds the countdown box and the full-screen offer as separate panels, each starting hidden, so
// that the controller can show one without the other.
void BuildOffer(GameObject& canvas, GameManagerFreeMode& manager) {
    GameObject& countdown =
        ui::Box(canvas, "countdownPanel", {kTop, {0.0f, -320.0f}, {360.0f, 120.0f}}, false);
    ui::Label(countdown, "countdownTitle", "Ad in", {kTop, {0.0f, -25.0f}, {340.0f, 40.0f}});
    manager.countdownText =
        &ui::Label(countdown, "countdownText", "5", {kCentre, {0.0f, -15.0f}, {340.0f, 60.0f}});
    manager.countdownPanel = &countdown;

    GameObject& offer = ui::Cover(canvas, "RemoveAdsINAPP", false);
    ui::Label(offer, "RemoveAdsTitle", "Play without ads", {kCentre, {0.0f, 200.0f}, {900.0f, 100.0f}});
    engine::Button& buy = ui::ButtonAt(offer, "RemoveAdsBuyBtn", {kCentre, {0.0f, -50.0f}, {420.0f, 120.0f}});
    auto* purchase = buy.gameObject()->AddComponent<sdk::IAPButton>();
    purchase->productId = sdk::PurchaseStore::kRemoveAds;
    // Both handlers are bound to the same purchase event, so one completed purchase calls
    // Removeads as well as StopCountdown.
    purchase->onPurchaseComplete.Bind(&manager, "Removeads");
    purchase->onPurchaseComplete.Bind(&manager, "StopCountdown");  // the offer closes once bought
    engine::Button& close = ui::ButtonAt(
        offer, "RemoveAdsCloseBtn", {kTopRight, {-100.0f, -100.0f}, {120.0f, 120.0f}}, &manager, "ShowIAD");
    // Closing does two things: the button was created with a call to ShowIAD, and this adds hiding
    // the offer.
    ui::HideOnClick(close, offer);
    manager.RemoveAdsINAPP = &offer;
}

// This comes last on the canvas, and the loading panel last of all, so that it covers every other
// screen, the pause menu included.
void BuildPauseAndLoading(GameObject& canvas, GameManagerFreeMode& manager) {
    GameObject& pause = ui::Cover(canvas, "PausePanel", false);
    const Vector2 size{240.0f, 90.0f};
    ui::Label(pause, "PausedText", "PAUSED", {kCentre, {0.0f, 250.0f}, {600.0f, 60.0f}});
    ui::ButtonAt(pause, "ResumeBtn", {kCentre, {0.0f, 60.0f}, size}, &manager, "GameResume");
    ui::ButtonAt(pause, "PauseRestartBtn", {kCentre, {0.0f, -60.0f}, size}, &manager, "Restart");
    ui::ButtonAt(pause, "PauseHomeBtn", {kCentre, {0.0f, -180.0f}, size}, &manager, "Home");
    manager.PausePanel = &pause;

    GameObject& loading = ui::Cover(canvas, "LoadingPanel", false);
    engine::Image& bar =
        ui::Picture(loading, "LoadingBar", {{0.5f, 0.0f}, {0.0f, 120.0f}, {1200.0f, 40.0f}}, true);
    bar.SetFillAmount(0.0f);
    manager.LoadingPanel = &loading;
    // The controller takes the bar's object here, not the Image as the distance and parking bars
    // are passed.
    manager.LoadingBar = bar.gameObject();
}

}  // namespace

std::span<const CityPoint> FreeModeCrossings() {
    // The span points into the static list, so callers may keep it without copying.
    return Crossings();
}

// Fills an empty scene. The rule for changes is to create an object before the step that reads it:
// several pointers below are fetched from fields set by an earlier helper and used at once.
void BuildFreeModeScene(engine::Scene& scene) {
    // The controller first, so that the buttons below can be bound to it; the music rides on its object.
    GameObject& controller = scene.CreateObject("GameManagerFreeMode");
    auto* manager = controller.AddComponent<GameManagerFreeMode>();
    auto* music = controller.AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Make("CityTheme", 120.0f);
    music->loop = true;
    music->playOnAwake = false;
    // The rows are copied into a shared object, which lives on through the controller after this
    // function returns.
    auto rewards = std::make_shared<parking::AllLevelRewards>();
    rewards->levelRewards.assign(std::begin(kRewards), std::end(kRewards));
    manager->rewardSystem = rewards;

    manager->Environment = &BuildCity(scene);
    // This must exist before the markers, since each one puts its icon under it.
    GameObject& minimap = scene.CreateObject("Minimap");

    GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("Canvas"));
    BuildDriving(canvas, *manager);
    BuildPhone(canvas, *manager);
    // BuildPhone put the handler on the phone's object, so it is fetched from there. The lookup
    // works on the panel although it is inactive.
    auto* handler = manager->mobilePanel->GetComponent<MobileMissionHandler>();

    // The parking spot's bar lies in the view, shown while the car stands in the spot.
    GameObject& fillCanvas = ui::Child(canvas, "ParkingFillCanvas", false);
    ui::Place(fillCanvas, {kTop, {0.0f, -440.0f}, {700.0f, 60.0f}});
    engine::Image& parkingFill =
        ui::Picture(fillCanvas, "ParkingFill", {kCentre, {0.0f, 0.0f}, {680.0f, 40.0f}}, true);
    parkingFill.SetFillAmount(0.0f);

    BuildRewardScreen(canvas, *manager, *handler);
    BuildOffer(canvas, *manager);
    BuildPauseAndLoading(canvas, *manager);

    // The givers, each offering its mission while the car is inside.
    GameObject& mission = scene.CreateObject("Mission");
    manager->Mission = &mission;
    const engine::Prefab sound = PassSound();
    // The givers' parent stays active, unlike those of the checkpoints and the parking spot, so
    // offers are there from the start.
    for (const Place& place : kGivers) {
        // Declared inside the loop, so each giver is tied to its own icon.
        sdk::MinimapItem* icon = nullptr;
        GameObject& giver =
            Marker(scene, mission, minimap, place.name, place.position, {10.0f, 4.0f, 10.0f}, icon);
        auto* offer = giver.AddComponent<freeroam::MissionCheckPoint>();
        offer->MissionNumber = place.mission;
        offer->checkpointSound = sound;
        offer->location = icon;
    }

    GameObject& checkpoints = scene.CreateObject("checkpointsObject");
    // The handler gets the parent, so switching that one object brings all five gates in or out
    // together.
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
    // The looping sound is disabled at first, so it stays silent when the parking object is
    // switched on.
    filling->SetEnabled(false);
    auto* parkingPoint = spot.AddComponent<freeroam::ParkingPoint>();
    // The spot gets both the bar's image and the canvas around it, so it can fill the one and show
    // or hide the other.
    parkingPoint->fillCanvas = &fillCanvas;
    parkingPoint->fillImage = &parkingFill;
    parkingPoint->fillSpeed = kParkingFillSpeed;
    parkingPoint->location = spotIcon;

    // The six garage cars, switched off until the controller picks one.
    GameObject& cars = scene.CreateObject("AllCars");
    // The bar is local to BuildPhone, so it is reached through the panel and its calculator.
    auto* distanceBar =
        handler->distanceCalculatorPanel->GetComponent<freeroam::DistanceCalculator>()->fillImage;
    // AllCars keeps the order of GarageCarModels, so an index picks the same model in both.
    for (const CarModel& model : GarageCarModels())
        manager->AllCars.push_back(&BuildCar(scene, cars, model, *distanceBar));
}

}  // namespace content
