#include "content/parkingjam/ParkingJamScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/parkingjam/ParkingJamLevels.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parking/EnableNoThanksBtn.h"
#include "parkingjam/ArrowSign.h"
#include "parkingjam/BuildingSign.h"
#include "parkingjam/CameraController.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/Coin.h"
#include "parkingjam/CoinsRain.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "parkingjam/EnvironmentStartPanel.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/GameConfigurations.h"
#include "parkingjam/GameController.h"
#include "parkingjam/GameJamManager.h"
#include "parkingjam/GameUIController.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/NoAdsButton.h"
#include "parkingjam/ObstacleCollisionParticle.h"
#include "parkingjam/ObstacleController.h"
#include "parkingjam/PuzzleLayers.h"
#include "parkingjam/TrafficLight.h"
#include "parkingjam/TutorialController.h"
#include "parkingjam/UIController.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/puzzlecore/ScenePool.h"
#include "sdk/puzzlecore/SkinCatalogue.h"
#include "sdk/puzzlecore/StoreScreen.h"

namespace content {

const char* const kParkingJamSceneName = "ParkingJam";

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Car colliders leave a tenth of a cell free on every side, so that neighbours never touch at rest and a
// slide always meets what it runs into as a new contact.
constexpr float kCarWidth = 0.8f;
constexpr float kCarHeight = 0.8f;
constexpr float kCarGap = 0.2f;
constexpr float kObstacleSize = 0.8f;

GameObject& Child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& child = parent.scene()->CreateObject(name, &parent);
    if (!active) child.SetActive(false);
    return child;
}

GameObject& Placed(GameObject& parent, const std::string& name, const Vector3& position) {
    GameObject& go = Child(parent, name);
    go.transform()->SetLocalPosition(position);
    return go;
}

// A UI rectangle at an anchor point of its parent, or stretched over it when `stretch`.
engine::RectTransform* Rect(GameObject& go, Vector2 anchor, Vector2 size, bool stretch = false) {
    auto* rect = engine::RectTransform::Of(&go);
    if (stretch) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    } else {
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
        rect->sizeDelta = size;
    }
    return rect;
}

// A full-screen panel whose backdrop takes the taps that land on it.
GameObject& Cover(GameObject& parent, const std::string& name, bool active) {
    GameObject& panel = Child(parent, name, active);
    Rect(panel, {}, {}, true);
    panel.AddComponent<engine::Image>()->raycastTarget = true;
    return panel;
}

engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 size = {600.0f, 80.0f}) {
    GameObject& go = Child(parent, name);
    Rect(go, anchor, size);
    auto* label = go.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 48;
    label->raycastTarget = false;
    return label;
}

engine::Button* ButtonTo(GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, Vector2 anchor, Vector2 size = {360.0f, 140.0f},
                         bool active = true, engine::Arg arg = {}) {
    GameObject& go = Child(parent, name, active);
    Rect(go, anchor, size);
    go.AddComponent<engine::Image>();
    auto* button = go.AddComponent<engine::Button>();
    button->onClick.Bind(target, method, std::move(arg));
    return button;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Make(name, seconds);
}

// ---- Pieces --------------------------------------------------------------------------------------------

engine::Prefab CarTemplate(const std::string& skin, int length, float acceleration, float maxSpeed) {
    const std::string name = skin + "Car1x" + std::to_string(length);
    return engine::Prefab(name, [length, acceleration, maxSpeed, name](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kCar;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezeAll;
        root.AddComponent<engine::BoxCollider>(
            Vector3{kCarWidth, kCarHeight, static_cast<float>(length) - kCarGap},
            Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        auto* car = root.AddComponent<parkingjam::MovableController>();
        car->acceleration = acceleration;
        car->maxSpeed = maxSpeed;
        GameObject& shell = Child(root, "collidablePart");
        auto* renderer = shell.AddComponent<engine::MeshRenderer>();
        renderer->localBounds =
            engine::Bounds({0.0f, 0.5f, 0.0f}, {kCarWidth, kCarHeight, static_cast<float>(length)});
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(name, "PuzzleCar"));
        car->movableRenderer = renderer;
        car->collidablePart = shell.transform();
        auto* exhaust = Placed(root, "exhaustParticle", {0.0f, 0.2f, -0.5f * static_cast<float>(length)})
                            .AddComponent<engine::ParticleSystem>();
        exhaust->main.loop = true;
        car->exhaustParticle = exhaust;
        auto* hit = Placed(root, "hitParticle", {0.0f, 0.4f, 0.5f * static_cast<float>(length)})
                        .AddComponent<engine::ParticleSystem>();
        hit->main.loop = false;
        car->hitParticle = hit;
    });
}

engine::Prefab ConeTemplate(const std::string& skin) {
    return engine::Prefab(skin + "Cone", [](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kObstacle;
        root.AddComponent<engine::BoxCollider>(Vector3{kObstacleSize, kCarHeight, kObstacleSize},
                                               Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        auto* obstacle = root.AddComponent<parkingjam::ObstacleController>();
        GameObject& shell = Child(root, "collidablePart");
        shell.AddComponent<engine::MeshRenderer>();
        obstacle->collidablePart = shell.transform();
        auto* puff = root.AddComponent<parkingjam::ObstacleCollisionParticle>();
        puff->particle = Child(root, "particle").AddComponent<engine::ParticleSystem>();
        puff->changeRotation = true;
        obstacle->collisionParticle = puff;
    });
}

// A bollard that rises out of its cell and sinks back, on a loop; it never rises into a car.
engine::Prefab BollardTemplate(const std::string& skin) {
    return engine::Prefab(skin + "Bollard", [](GameObject& root) {
        root.layer = parkingjam::PuzzleLayers::kObstacle;
        auto* obstacle = root.AddComponent<parkingjam::ObstacleController>();
        GameObject& post = Child(root, "movablePart");
        post.layer = parkingjam::PuzzleLayers::kObstacle;
        auto* blocking = post.AddComponent<engine::BoxCollider>(
            Vector3{kObstacleSize, kCarHeight, kObstacleSize}, Vector3{0.0f, 0.1f + 0.5f * kCarHeight, 0.0f});
        post.AddComponent<engine::MeshRenderer>();
        obstacle->isMoving = true;
        obstacle->movablePart = post.transform();
        obstacle->blockingCollider = blocking;
        obstacle->collidablePart = post.transform();
        obstacle->movementData = {
            {sdk::Ease::OutQuad, 1.5f, {0.0f, 0.0f, 0.0f}, true},
            {sdk::Ease::InQuad, 1.5f, {0.0f, -1.0f, 0.0f}, false},
        };
    });
}

engine::Prefab CoinTemplate() {
    return engine::Prefab("Coin", [](GameObject& root) {
        root.layer = parkingjam::Coin::kLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
        root.AddComponent<engine::SphereCollider>(0.25f);
        auto* force = root.AddComponent<engine::ConstantForce>();
        auto* coin = root.AddComponent<parkingjam::Coin>();
        coin->coinRigidbody = body;
        coin->coinConstantForce = force;
    });
}

// ---- Environments -----------------------------------------------------------------------------------------

// A road beside the grid: a trigger that a car leaving the grid drives into. The volume sits on the road's
// own object, whose transform the layout moves and the exit compares.
GameObject& Road(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject& road = Child(parent, name);
    road.layer = parkingjam::PuzzleLayers::kRoad;
    road.AddComponent<engine::BoxCollider>(size, centre)->isTrigger = true;
    return road;
}

void BuildWinPanel(GameObject& root, parkingjam::EnvironmentController& environment) {
    auto* panel = root.AddComponent<parkingjam::EnvironmentWinPanel>();
    GameObject& canvas = Placed(root, "winCanvas", {3.0f, 6.0f, 5.0f});
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    panel->winCanvas = &canvas;
    panel->winCanvasGroup = canvas.AddComponent<engine::CanvasGroup>();
    panel->winCanvasRect = engine::RectTransform::Of(&canvas);
    panel->perfectText = Label(canvas, "perfectText", "PERFECT!", {0.5f, 0.8f});
    GameObject& coin = Placed(canvas, "coinImage", {0.0f, 0.0f, 0.0f});
    panel->coinImage = coin.AddComponent<engine::Image>();
    panel->coinsText = Label(canvas, "coinsText", "+0", {0.5f, 0.5f});
    GameObject& x3 = Placed(canvas, "getX3Button", {0.0f, -1.5f, 0.0f});
    x3.SetActive(false);
    x3.layer = parkingjam::PuzzleLayers::kWorldButton;
    x3.tag = "WorldSpaceButton";
    x3.AddComponent<engine::Image>();
    x3.AddComponent<engine::Button>()->onClick.Bind(&environment, "GetX3Click");
    auto* x3Collider = x3.AddComponent<engine::BoxCollider>(Vector3{3.0f, 1.0f, 0.2f});
    panel->getX3Button = &x3;
    panel->buttonCollider = x3Collider;
    panel->getX3ButtonText = Label(x3, "getX3ButtonText", "GET X3", {0.5f, 0.5f});
    panel->videoImage = Child(x3, "videoImage").AddComponent<engine::Image>();
    panel->noThanksText = Label(canvas, "noThanksText", "NO, THANKS", {0.5f, 0.1f});
    panel->noThanksText->gameObject()->SetActive(false);

    GameObject& gather = Placed(root, "coinsGatherTrigger", {3.0f, 6.0f, 5.0f});
    gather.tag = "CoinsGatherPoint";
    auto* trigger = gather.AddComponent<engine::SphereCollider>(0.8f);
    trigger->isTrigger = true;
    environment.coinsGatherTrigger = trigger;
}

void BuildStartPanel(GameObject& root) {
    auto* panel = root.AddComponent<parkingjam::EnvironmentStartPanel>();
    GameObject& canvas = Placed(root, "startCanvas", {2.5f, 0.05f, 3.0f});
    canvas.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    panel->startCanvas = &canvas;
    panel->startCanvasGroup = canvas.AddComponent<engine::CanvasGroup>();
    panel->startCanvasRect = engine::RectTransform::Of(&canvas);
    panel->titleImage = Child(canvas, "titleImage").AddComponent<engine::Image>();
    panel->tapToPlayText = Label(canvas, "tapToPlayText", "TAP TO PLAY", {0.5f, 0.3f});
}

// A prop on the tap layer with a collider a finger's ray can meet and an animator for its reactions.
template <class Prop>
Prop* PropAt(GameObject& root, const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject& go = Placed(root, name, position);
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
    for (auto [slot, name] :
         {std::pair{&light->top, "Top"}, {&light->middle, "Middle"}, {&light->bottom, "Bottom"}}) {
        slot->coloured = &Child(*light->gameObject(), name + std::string("Light"));
        slot->grey = &Child(*light->gameObject(), name + std::string("Grey"), false);
    }
    PropAt<parkingjam::ArrowSign>(root, "ArrowSign", {-6.0f, 0.0f, 4.0f}, {1.0f, 2.0f, 0.3f});
    PropAt<parkingjam::BuildingSign>(root, "BuildingSign", {-7.0f, 0.0f, 7.0f}, {1.5f, 1.0f, 0.3f});
}

engine::Prefab EnvironmentTemplate(const std::string& name) {
    return engine::Prefab(name, [name](GameObject& root) {
        auto* environment = root.AddComponent<parkingjam::EnvironmentController>();
        auto piece = [&](const std::string& pieceName) { return Child(root, pieceName).transform(); };
        environment->topEnvironment = piece("topEnvironment");
        environment->rightEnvironment = piece("rightEnvironment");
        environment->bottomEnvironment = piece("bottomEnvironment");
        environment->leftEnvironment = piece("leftEnvironment");
        environment->leftBorder = Placed(root, "leftBorder", {-0.1f, 0.0f, 0.0f}).transform();
        environment->rightBorder = Placed(root, "rightBorder", {0.0f, 0.0f, 0.0f}).transform();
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
        Road(root, "leftRoad", {-2.75f, 0.5f, 10.0f}, {4.5f, 1.0f, 60.0f});
        // The end points ride on the environment pieces that the layout moves with the level's size.
        environment->topRoadEndPoint =
            Placed(*environment->rightEnvironment->gameObject(), "topRoadEndPoint", {10.0f, 0.0f, 2.5f})
                .transform();
        environment->rightRoadEndPoint =
            Placed(*environment->bottomEnvironment->gameObject(), "rightRoadEndPoint", {2.5f, 0.0f, -10.0f})
                .transform();
        environment->bottomRoadEndPoint =
            Placed(root, "bottomRoadEndPoint", {-15.0f, 0.0f, -2.5f}).transform();
        environment->leftOutRoadEndPoint =
            Placed(*environment->topEnvironment->gameObject(), "leftOutRoadEndPoint", {-2.5f, 0.0f, 10.0f})
                .transform();
        environment->bottomParking = piece("bottomParking");
        environment->middleParking = piece("middleParking");
        environment->topParking = piece("topParking");
        environment->topFreeParking = piece("topFreeParking");
        environment->bottomFreeParking = piece("bottomFreeParking");
        environment->parkingPatternMaterial =
            std::make_shared<engine::Material>(name + "Pattern", "ParkingPattern");
        environment->blendDuration = 0.5f;
        BuildWinPanel(root, *environment);
        BuildStartPanel(root);
        BuildProps(root);
    });
}

// ---- Skins ------------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<sdk::StoreProduct>> Skins() {
    auto classic = std::make_shared<parkingjam::CarSkinProduct>();
    classic->id = 0;
    classic->name = "Classic cars";
    classic->isDefault = true;
    classic->movableModels = {CarTemplate("Classic", 2, 60.0f, 16.0f),
                              CarTemplate("Classic", 3, 60.0f, 16.0f)};
    auto taxis = std::make_shared<parkingjam::CarSkinProduct>();
    taxis->id = 1;
    taxis->name = "Taxis";
    taxis->movableModels = {CarTemplate("Taxi", 2, 60.0f, 16.0f), CarTemplate("Taxi", 3, 60.0f, 16.0f)};

    auto city = std::make_shared<parkingjam::EnvironmentSkinProduct>();
    city->id = 10;
    city->name = "City lot";
    city->isDefault = true;
    city->skinTemplate = EnvironmentTemplate("CityEnvironment");
    city->obstacleModels = {{ConeTemplate("City")}, {BollardTemplate("City")}};
    auto harbour = std::make_shared<parkingjam::EnvironmentSkinProduct>();
    harbour->id = 11;
    harbour->name = "Harbour lot";
    harbour->skinTemplate = EnvironmentTemplate("HarbourEnvironment");
    harbour->obstacleModels = {{ConeTemplate("Harbour")}, {BollardTemplate("Harbour")}};
    return {classic, taxis, city, harbour};
}

std::shared_ptr<parkingjam::GameConfigurations> Configurations() {
    auto config = std::make_shared<parkingjam::GameConfigurations>();
    config->maxSpeed = 16.0f;
    config->acceleration = 60.0f;
    config->collisionData = {{sdk::Ease::OutQuad, 0.08f, 8.0f},
                             {sdk::Ease::InOutSine, 0.12f, -4.0f},
                             {sdk::Ease::OutSine, 0.1f, 0.0f}};
    return config;
}

}  // namespace

void BuildParkingJamScene(engine::Scene& scene) {
    ParkingJamSetup setup;
    setup.database = MakeParkingJamDatabase();
    setup.tutorials = MakeParkingJamTutorials(*setup.database);
    BuildParkingJamScene(scene, setup);
}

void BuildParkingJamScene(engine::Scene& scene, const ParkingJamSetup& setup) {
    // The store's catalogue first: the puzzle reads the selected skins when it starts.
    auto& store = scene.CreateObject("SkinStore");
    auto* catalogue = store.AddComponent<sdk::SkinCatalogue>();
    catalogue->products = Skins();

    auto& coins = scene.CreateObject("CoinsPool");
    auto* coinPool = coins.AddComponent<sdk::ScenePool>();
    coinPool->poolName = "coins";
    coinPool->prefab = CoinTemplate();
    coinPool->size = 30;
    coins.AddComponent<parkingjam::CoinsRain>();

    auto& controller = scene.CreateObject("GameController");
    controller.AddComponent<parkingjam::LevelController>();
    controller.AddComponent<parkingjam::LevelObjectsSpawner>();
    controller.AddComponent<parkingjam::LevelPoolHandler>();
    auto* game = controller.AddComponent<parkingjam::GameController>();
    game->levelDatabase = setup.database;
    game->gameConfigurations = Configurations();

    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 200.0f;
    cameraObject.AddComponent<engine::AudioListener>();
    auto* framing = cameraObject.AddComponent<parkingjam::CameraController>();
    framing->customFar = 60.0f;
    framing->pitch = 65.0f;

    // The lot's ground: coins land on it.
    auto& floor = scene.CreateObject("Floor");
    floor.tag = "Floor";
    floor.transform()->SetPosition({5.0f, -2.0f, 6.0f});
    floor.AddComponent<engine::BoxCollider>(Vector3{90.0f, 4.0f, 90.0f});

    auto& sounds = scene.CreateObject("GameAudioController");
    auto* audio = sounds.AddComponent<parkingjam::GameAudioController>();
    audio->effects = sounds.AddComponent<engine::AudioSource>();
    audio->effects->playOnAwake = false;
    audio->buttonClip = Clip("Button", 0.2f);
    audio->finishClip = Clip("Finish", 0.8f);
    audio->obstacleHitClip = Clip("ObstacleHit", 0.3f);
    audio->drivingAwayClip = Clip("DrivingAway", 1.2f);
    audio->coinCollectClip = Clip("CoinCollect", 0.2f);
    audio->bounceSpawnClip = Clip("BounceSpawn", 0.2f);
    audio->bounceHideClip = Clip("BounceHide", 0.2f);
    audio->hornShortClip = Clip("HornShort", 0.3f);
    audio->hornLongClip = Clip("HornLong", 0.8f);

    // The screen: the touch handler covers it all, the game screen's buttons lie on top of it.
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>()->sortingOrder = 0;
    auto& touch = Cover(canvas, "TouchHandler", true);
    touch.GetComponent<engine::Image>()->color.a = 0.0f;
    touch.AddComponent<parkingjam::UITouchHandler>();

    auto& gameUI = Child(canvas, "GameUI");
    Rect(gameUI, {}, {}, true);
    auto* screen = gameUI.AddComponent<parkingjam::GameUIController>();
    screen->mainCanvas = canvas.GetComponent<engine::Canvas>();
    screen->mainPanel = engine::RectTransform::Of(&gameUI);
    auto& safe = Child(gameUI, "safeAreaPanel");
    screen->safeAreaPanel = Rect(safe, {}, {}, true);
    screen->levelText = Label(safe, "levelText", "LEVEL 1", {0.5f, 0.93f});
    screen->coinsAmountText = Label(safe, "coinsAmountText", "0", {0.85f, 0.93f}, {200.0f, 80.0f});
    screen->replayButton =
        ButtonTo(safe, "replayButton", screen, "ReplayButton", {0.85f, 0.82f}, {160.0f, 160.0f})
            ->gameObject()
            ->GetComponent<engine::RectTransform>();
    screen->skipButton = ButtonTo(safe, "skipButton", screen, "SkipButton", {0.15f, 0.82f}, {160.0f, 160.0f})
                             ->gameObject()
                             ->GetComponent<engine::RectTransform>();
    screen->replayButton->anchoredPosition = {200.0f, 470.0f};
    screen->skipButton->anchoredPosition = {-200.0f, 470.0f};
    ButtonTo(safe, "ShopButton", screen, "ShopButton", {0.15f, 0.93f}, {140.0f, 100.0f});
    ButtonTo(safe, "NoAdsBtn", screen, "ShopButton", {0.3f, 0.93f}, {140.0f, 100.0f})
        ->gameObject()
        ->AddComponent<parkingjam::NoAdsButton>();
    auto& dev = Child(safe, "devPanel", false);
    screen->devPanel = &dev;
    ButtonTo(dev, "FirstLevelButton", screen, "FirstLevelButton", {0.2f, 0.1f}, {200.0f, 100.0f});
    ButtonTo(dev, "PreviousLevelButton", screen, "PreviousLevel", {0.5f, 0.1f}, {200.0f, 100.0f});
    ButtonTo(dev, "NextLevelButton", screen, "NextLevelButton", {0.8f, 0.1f}, {200.0f, 100.0f});

    auto& tutorialCanvas = Child(canvas, "tutorialCanvas", false);
    auto* tutorialRect = Rect(tutorialCanvas, {}, {}, true);
    auto& pointer = Child(tutorialCanvas, "pointerImage");
    Rect(pointer, {0.5f, 0.5f}, {120.0f, 120.0f});
    auto* pointerImage = pointer.AddComponent<engine::Image>();
    pointerImage->raycastTarget = false;
    auto& tutorialObject = scene.CreateObject("TutorialController");
    auto* tutorial = tutorialObject.AddComponent<parkingjam::TutorialController>();
    tutorial->database = setup.tutorials;
    tutorial->tutorialCanvas = &tutorialCanvas;
    tutorial->tutorialCanvasRect = tutorialRect;
    tutorial->pointerImage = pointerImage;

    // The skin store's screen, over the game screen.
    auto& storeCanvas = scene.CreateObject("StoreScreen");
    storeCanvas.AddComponent<engine::Canvas>()->sortingOrder = 5;
    auto& storePanel = Cover(storeCanvas, "panel", false);
    auto* storeScreen = storeCanvas.AddComponent<sdk::StoreScreen>();
    storeScreen->panel = &storePanel;
    screen->shopScreen = &storePanel;
    float row = 0.8f;
    for (const auto& product : catalogue->products) {
        ButtonTo(storePanel, "Select" + std::to_string(product->id), storeScreen, "Select", {0.5f, row},
                 {500.0f, 120.0f}, true, product->id);
        row -= 0.12f;
    }
    ButtonTo(storePanel, "CloseStore", storeScreen, "Close", {0.5f, 0.15f});

    // The black fade of the scene start.
    auto& fadeCanvas = scene.CreateObject("blackFadeCanvas");
    fadeCanvas.AddComponent<engine::Canvas>()->sortingOrder = 50;
    auto& fade = Cover(fadeCanvas, "blackFadePanel", true);
    auto* ui = scene.CreateObject("UIController").AddComponent<parkingjam::UIController>();
    ui->blackFadeCanvas = &fadeCanvas;
    ui->blackFadePanel = fade.GetComponent<engine::Image>();
    ui->gameUI = screen;

    // The game's own layer, above the puzzle's screen so that its panels take the taps landing on them.
    auto& layer = scene.CreateObject("GameJamManager");
    auto* manager = layer.AddComponent<parkingjam::GameJamManager>();
    auto* music = layer.AddComponent<engine::AudioSource>();
    music->clip = Clip("ParkingJamTheme", 120.0f);
    music->loop = true;
    music->playOnAwake = false;

    auto& layerCanvas = scene.CreateObject("GameJamCanvas");
    layerCanvas.AddComponent<engine::Canvas>()->sortingOrder = 10;
    ButtonTo(layerCanvas, "PauseBtn", manager, "Pause", {0.92f, 0.72f}, {120.0f, 120.0f});

    // The first stage leaves the lot's taps to the puzzle: the win panel's x3 button comes in about when this
    // stage opens, and stays in a finger's reach until the second stage covers the screen 4 s later.
    auto& complete1 = Cover(layerCanvas, "CompletePanel_1", false);
    complete1.GetComponent<engine::Image>()->raycastTarget = false;
    Label(complete1, "LevelCompleteText", "LEVEL COMPLETE", {0.5f, 0.6f});
    manager->CompletePanel_1 = &complete1;

    auto& complete2 = Cover(layerCanvas, "CompletePanel_2", false);
    const char* rows[] = {"CoinsRewardText", "BonusRewardText", "ObjectiveRewardText", "TotalEarningText"};
    const char* initial[] = {"COINS REWARD        900", "BONUS REWARD        0", "OBJECTIVE REWARD    100",
                             "TOTAL EARNING       1000"};
    for (int i = 0; i < 4; ++i)
        manager->scoreTexts.push_back(
            Label(complete2, rows[i], initial[i], {0.5f, 0.75f - 0.07f * i}, {900.0f, 80.0f}));
    manager->DoubleRewardBtn =
        ButtonTo(complete2, "DoubleRewardBtn", manager, "DoubleReward", {0.5f, 0.4f}, {500.0f, 160.0f}, false)
            ->gameObject();
    auto* noThanks = complete2.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->noThanksBtn =
        ButtonTo(complete2, "noThanksBtn", manager, "NoThanksMethod", {0.5f, 0.22f}, {360.0f, 110.0f}, false)
            ->gameObject();
    noThanks->delay = 2.0f;
    manager->nextBtn =
        ButtonTo(complete2, "nextBtn", manager, "Next", {0.5f, 0.3f}, {420.0f, 150.0f}, false)->gameObject();
    manager->restartBtn =
        ButtonTo(complete2, "restartBtn", manager, "Restart", {0.25f, 0.15f}, {300.0f, 130.0f}, false)
            ->gameObject();
    manager->homeBtn =
        ButtonTo(complete2, "homeBtn", manager, "Home", {0.75f, 0.15f}, {300.0f, 130.0f}, false)
            ->gameObject();
    manager->CompletePanel_2 = &complete2;

    auto& doublePanel = Child(layerCanvas, "DoubleRewardPanel", false);
    manager->DoubleRewardPanel = &doublePanel;

    auto& tapToPlay = Cover(layerCanvas, "TapToPlayPanel", false);
    auto* tapToPlayButton = tapToPlay.AddComponent<engine::Button>();
    tapToPlayButton->onClick.Bind(manager, "TapToPlay");
    // The overlay goes away with the tap that starts the level.
    tapToPlayButton->onClick.AddListener([overlay = engine::Ref<GameObject>(&tapToPlay)] {
        if (overlay) overlay->SetActive(false);
    });
    Label(tapToPlay, "TapToPlayLabel", "TAP TO PLAY", {0.5f, 0.5f});
    manager->TapToPlayPanel = &tapToPlay;

    auto& loading = Cover(layerCanvas, "LoadingPanel", false);
    auto& bar = Child(loading, "LoadingBar");
    Rect(bar, {0.5f, 0.2f}, {800.0f, 40.0f});
    auto* fill = bar.AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    manager->LoadingPanel = &loading;
    manager->LoadingBar = &bar;
}

}  // namespace content
