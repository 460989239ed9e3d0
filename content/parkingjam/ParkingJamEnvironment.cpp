/*
 * Builds the prefab of a puzzle lot's surroundings. The build function puts an
 * EnvironmentController on the root, makes the child objects and stores their transforms in the
 * controller's fields. The win panel, the start panel and the props are then added to the same
 * root. The controller has to come first, since the win panel binds its button to it and stores
 * the coin trigger in it.
 */
#include "content/parkingjam/ParkingJamEnvironment.h"

#include <memory>
#include <utility>

#include "content/SceneParts.h"
#include "content/parkingjam/ParkingJamStyle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parkingjam/ArrowSign.h"
#include "parkingjam/BuildingSign.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentStartPanel.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/PuzzleLayers.h"
#include "parkingjam/TrafficLight.h"

namespace content::jam {

namespace {

using engine::GameObject;
using engine::Vector3;

// A road beside the grid: a trigger that a car leaving the grid drives into. The volume sits on the road's
// own object, whose transform the layout moves and the exit compares.
GameObject& Road(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    // The centre goes to the collider and not to the object, so the road's transform is not the
    // middle of its volume. The top road, with centre z 2.5 and depth 4.5, covers z 0.25 to 4.75
    // measured from its transform.
    GameObject& road = parts::Part(parent, name);
    road.layer = parkingjam::PuzzleLayers::kRoad;
    road.AddComponent<engine::BoxCollider>(size, centre)->isTrigger = true;
    return road;
}

// Builds the win panel in its resting state: the whole canvas is off, and inside it the x3 button
// and the no-thanks text are off as well, so switching the canvas on does not bring those two up.
void BuildWinPanel(GameObject& root, parkingjam::EnvironmentController& environment) {
    auto* panel = root.AddComponent<parkingjam::EnvironmentWinPanel>();
    GameObject& canvas = parts::Placed(root, "winCanvas", {3.0f, 6.0f, 5.0f});
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    panel->winCanvas = &canvas;
    panel->winCanvasGroup = canvas.AddComponent<engine::CanvasGroup>();
    panel->winCanvasRect = engine::RectTransform::Of(&canvas);
    panel->perfectText = &PuzzleText(canvas, "perfectText", "PERFECT!", {0.5f, 0.8f});
    GameObject& coin = parts::Placed(canvas, "coinImage", {0.0f, 0.0f, 0.0f});
    panel->coinImage = coin.AddComponent<engine::Image>();
    panel->coinsText = &PuzzleText(canvas, "coinsText", "+0", {0.5f, 0.5f});
    GameObject& x3 = parts::Placed(canvas, "getX3Button", {0.0f, -1.5f, 0.0f});
    x3.SetActive(false);
    x3.layer = parkingjam::PuzzleLayers::kWorldButton;
    x3.tag = "WorldSpaceButton";
    x3.AddComponent<engine::Image>();
    // The handler is found by its name, so this string has to match the controller's method
    // exactly.
    x3.AddComponent<engine::Button>()->onClick.Bind(&environment, "GetX3Click");
    // A world-space button needs a body of its own to be met by a ray. The box is 3 wide, 1 high
    // and 0.2 deep, and the panel keeps it beside the button.
    auto* x3Collider = x3.AddComponent<engine::BoxCollider>(Vector3{3.0f, 1.0f, 0.2f});
    panel->getX3Button = &x3;
    panel->buttonCollider = x3Collider;
    panel->getX3ButtonText = &PuzzleText(x3, "getX3ButtonText", "GET X3", {0.5f, 0.5f});
    panel->videoImage = parts::Part(x3, "videoImage").AddComponent<engine::Image>();
    panel->noThanksText = &PuzzleText(canvas, "noThanksText", "NO, THANKS", {0.5f, 0.1f});
    panel->noThanksText->gameObject()->SetActive(false);

    // The gather point has the canvas's position but hangs from the root, so it stays active while
    // the win canvas is switched off.
    GameObject& gather = parts::Placed(root, "coinsGatherTrigger", {3.0f, 6.0f, 5.0f});
    gather.tag = "CoinsGatherPoint";
    auto* trigger = gather.AddComponent<engine::SphereCollider>(0.8f);
    trigger->isTrigger = true;
    environment.coinsGatherTrigger = trigger;
}

// Builds the start panel. Its canvas stays switched on, unlike the win canvas, so the title and
// the prompt are there from the beginning. It lies at height 0.05, just above the root's ground
// level.
void BuildStartPanel(GameObject& root) {
    auto* panel = root.AddComponent<parkingjam::EnvironmentStartPanel>();
    GameObject& canvas = parts::Placed(root, "startCanvas", {2.5f, 0.05f, 3.0f});
    canvas.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    panel->startCanvas = &canvas;
    panel->startCanvasGroup = canvas.AddComponent<engine::CanvasGroup>();
    panel->startCanvasRect = engine::RectTransform::Of(&canvas);
    panel->titleImage = parts::Part(canvas, "titleImage").AddComponent<engine::Image>();
    panel->tapToPlayText = &PuzzleText(canvas, "tapToPlayText", "TAP TO PLAY", {0.5f, 0.3f});
}

// A prop on the tap layer with a collider a finger's ray can meet and an animator for its reactions.
template <class Prop>
Prop* PropAt(GameObject& root, const std::string& name, const Vector3& position, const Vector3& size) {
    // The collider's centre is raised by half its height, so the box stands on the prop's origin:
    // the traffic light, 2.5 high, gets its centre at 1.25 and reaches from 0 to 2.5. Prop can be
    // any component type with an animator field.
    GameObject& go = parts::Placed(root, name, position);
    go.layer = parkingjam::PuzzleLayers::kProp;
    go.AddComponent<engine::BoxCollider>(size, Vector3{0.0f, 0.5f * size.y, 0.0f});
    auto* prop = go.AddComponent<Prop>();
    prop->animator = go.AddComponent<engine::Animator>();
    return prop;
}

// The props beside the lot, left of the grid and clear of the roads.
void BuildProps(GameObject& root) {
    auto* light =
        PropAt<parkingjam::TrafficLight>(root, "TrafficLight", {-6.0f, 0.0f, 1.0f}, {0.6f, 2.5f, 0.6f});
    // The pair written out in full fixes the element type of the list, which lets the other two
    // entries be plain braces. The slots are taken by address, so the loop fills the light's own
    // fields and not copies.
    for (auto [slot, name] :
         {std::pair{&light->top, "Top"}, {&light->middle, "Middle"}, {&light->bottom, "Bottom"}}) {
        // The name is a plain character pointer, so one side of the + must be a std::string for
        // the two to join: "Top" gives "TopLight" and "TopGrey". The grey twin starts switched
        // off, so the light begins with its three lamps coloured.
        slot->coloured = &parts::Part(*light->gameObject(), name + std::string("Light"));
        slot->grey = &parts::Part(*light->gameObject(), name + std::string("Grey"), false);
    }
    PropAt<parkingjam::ArrowSign>(root, "ArrowSign", {-6.0f, 0.0f, 4.0f}, {1.0f, 2.0f, 0.3f});
    PropAt<parkingjam::BuildingSign>(root, "BuildingSign", {-7.0f, 0.0f, 7.0f}, {1.5f, 1.0f, 0.3f});
}

}  // namespace

// The build function holds its own copy of the name, because it can run after the caller's string
// is gone.
engine::Prefab EnvironmentTemplate(const std::string& name) {
    return engine::Prefab(name, [name](GameObject& root) {
        auto* environment = root.AddComponent<parkingjam::EnvironmentController>();
        auto piece = [&](const std::string& pieceName) { return parts::Part(root, pieceName).transform(); };
        // The end points further down are placed below the top, right and bottom pieces, so these
        // must be made before them.
        environment->topEnvironment = piece("topEnvironment");
        environment->rightEnvironment = piece("rightEnvironment");
        environment->bottomEnvironment = piece("bottomEnvironment");
        environment->leftEnvironment = piece("leftEnvironment");
        environment->leftBorder = parts::Placed(root, "leftBorder", {-0.1f, 0.0f, 0.0f}).transform();
        environment->rightBorder = parts::Placed(root, "rightBorder", {0.0f, 0.0f, 0.0f}).transform();
        environment->topBorder = piece("topBorder");
        environment->bottomBorder = piece("bottomBorder");
        // The three roads with their own end points; a car leaving on the left meets "leftRoad", which falls
        // back to the left exit road. Each strip starts a quarter cell out from the grid's edge and runs well
        // past any level's width or depth.
        environment->topRoad = Road(root, "topRoad", {10.0f, 0.5f, 2.5f}, {60.0f, 1.0f, 4.5f}).transform();
        environment->rightRoad =
            Road(root, "rightRoad", {2.5f, 0.5f, -10.0f}, {4.5f, 1.0f, 60.0f}).transform();
        environment->bottomRoad =
            Road(root, "bottomRoad", {-10.0f, 0.5f, -2.5f}, {60.0f, 1.0f, 4.5f}).transform();
        // No controller field keeps this road, unlike the other three.
        Road(root, "leftRoad", {-2.75f, 0.5f, 10.0f}, {4.5f, 1.0f, 60.0f});
        // The end points ride on the environment pieces that the layout moves with the level's size.
        environment->topRoadEndPoint = parts::Placed(*environment->rightEnvironment->gameObject(),
                                                     "topRoadEndPoint", {10.0f, 0.0f, 2.5f})
                                           .transform();
        environment->rightRoadEndPoint = parts::Placed(*environment->bottomEnvironment->gameObject(),
                                                       "rightRoadEndPoint", {2.5f, 0.0f, -10.0f})
                                             .transform();
        // This end point hangs from the root and not from a piece, so moving the pieces leaves it
        // where it is, 15 to the left of the root's origin.
        environment->bottomRoadEndPoint =
            parts::Placed(root, "bottomRoadEndPoint", {-15.0f, 0.0f, -2.5f}).transform();
        environment->leftOutRoadEndPoint = parts::Placed(*environment->topEnvironment->gameObject(),
                                                         "leftOutRoadEndPoint", {-2.5f, 0.0f, 10.0f})
                                               .transform();
        environment->bottomParking = piece("bottomParking");
        environment->middleParking = piece("middleParking");
        environment->topParking = piece("topParking");
        environment->topFreeParking = piece("topFreeParking");
        environment->bottomFreeParking = piece("bottomFreeParking");
        // The material is made inside the build function, so every environment built gets its own,
        // and a change to the pattern of one does not show on another.
        environment->parkingPatternMaterial =
            std::make_shared<engine::Material>(name + "Pattern", "ParkingPattern");
        environment->blendDuration = 0.5f;
        BuildWinPanel(root, *environment);
        BuildStartPanel(root);
        BuildProps(root);
    });
}

}  // namespace content::jam
