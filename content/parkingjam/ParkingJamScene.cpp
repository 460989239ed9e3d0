/*
 * Assembles the whole puzzle scene in code: objects, components, screens and the references
 * between them. The one-argument overload makes the levels and tutorials and passes them to the
 * other, which does all the building. Objects are created from the store catalogue and the game
 * logic to the screens, because later steps use pointers gained earlier, such as the catalogue's
 * products for the store's buttons. Buttons reach their controllers by method name, given as a
 * string, so renaming such a method means changing the string here too.
 */
#include "content/parkingjam/ParkingJamScene.h"

#include <memory>
#include <string>
#include <vector>

#include "common/GameFacts.h"
#include "content/parkingjam/ParkingJamLevels.h"
#include "content/parkingjam/ParkingJamPieces.h"
#include "content/parkingjam/ParkingJamSkins.h"
#include "content/parkingjam/ParkingJamStyle.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parking/EnableNoThanksBtn.h"
#include "parkingjam/CameraController.h"
#include "parkingjam/CoinsRain.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/GameConfigurations.h"
#include "parkingjam/GameController.h"
#include "parkingjam/GameJamManager.h"
#include "parkingjam/GameUIController.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/NoAdsButton.h"
#include "parkingjam/TutorialController.h"
#include "parkingjam/UIController.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/puzzlecore/ScenePool.h"
#include "sdk/puzzlecore/SkinCatalogue.h"
#include "sdk/puzzlecore/StoreScreen.h"

namespace content {

const char* const kParkingJamSceneName = GameFacts::kParkingJamScene;

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace jam;

// The rectangle of a button of the puzzle's screens, unless it says otherwise.
const engine::Vector2 kButtonSize{360.0f, 140.0f};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Make(name, seconds);
}

std::shared_ptr<parkingjam::GameConfigurations> Configurations() {
    auto config = std::make_shared<parkingjam::GameConfigurations>();
    // If the acceleration is constant, a car reaches 16 after 16 / 60 = 0.27 s, having covered 16
    // * 16 / (2 * 60) = 2.1 cells. A shorter slide never gets to full speed.
    config->maxSpeed = 16.0f;
    config->acceleration = 60.0f;
    // The steps go to 8, swing past rest to -4 and settle at 0. The last one has to end at 0, or
    // the part that was hit would stay displaced.
    config->collisionData = {{sdk::Ease::OutQuad, 0.08f, 8.0f},
                             {sdk::Ease::InOutSine, 0.12f, -4.0f},
                             {sdk::Ease::OutSine, 0.1f, 0.0f}};
    return config;
}

}  // namespace

// The database comes first because the tutorials are built from it; taking both from the same
// setup keeps the recorded steps matched to the levels being played.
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
    // Must be filled before the store screen is built further down, which makes one button for
    // each product in this list.
    catalogue->products = Skins();

    auto& coins = scene.CreateObject("CoinsPool");
    auto* coinPool = coins.AddComponent<sdk::ScenePool>();
    coinPool->poolName = "coins";
    coinPool->prefab = CoinTemplate();
    coinPool->size = 30;
    coins.AddComponent<parkingjam::CoinsRain>();

    // The level components and the game controller share one object. Only GameController is given
    // data here: the level database and the motion settings.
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
    // The box is 4 thick and centred at -2, so its top is at height 0, the level the pieces stand
    // on. It reaches from -40 to 50 in x and from -39 to 51 in z. Changing the thickness means
    // moving the centre by half as much.
    floor.transform()->SetPosition({5.0f, -2.0f, 6.0f});
    floor.AddComponent<engine::BoxCollider>(Vector3{90.0f, 4.0f, 90.0f});

    auto& sounds = scene.CreateObject("GameAudioController");
    auto* audio = sounds.AddComponent<parkingjam::GameAudioController>();
    audio->effects = sounds.AddComponent<engine::AudioSource>();
    // One source serves all the effects. It has no clip of its own and stays quiet until the
    // controller plays one of the clips below.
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
    auto& canvas = ui::ScreenCanvas(scene.CreateObject("Canvas"), 0);
    // Created before GameUI so that it lies beneath it: a tap on a button goes to the button, and
    // any other tap falls through to this handler.
    auto& touch = ui::Cover(canvas, "TouchHandler");
    // Transparent but still enabled, since the image is what makes the area receive touches.
    // Disabling it would stop swipes from arriving.
    touch.GetComponent<engine::Image>()->color.a = 0.0f;
    touch.AddComponent<parkingjam::UITouchHandler>();

    auto& gameUI = ui::Child(canvas, "GameUI");
    auto* screen = gameUI.AddComponent<parkingjam::GameUIController>();
    screen->mainCanvas = canvas.GetComponent<engine::Canvas>();
    screen->mainPanel = engine::RectTransform::Of(&gameUI);
    auto& safe = ui::Child(gameUI, "safeAreaPanel");
    screen->safeAreaPanel = engine::RectTransform::Of(&safe);
    screen->levelText = &PuzzleText(safe, "levelText", "LEVEL 1", {0.5f, 0.93f});
    screen->coinsAmountText = &PuzzleText(safe, "coinsAmountText", "0", {0.85f, 0.93f}, {200.0f, 80.0f});
    screen->replayButton = engine::RectTransform::Of(
        ui::ButtonAt(safe, "replayButton", ui::OnAnchor({0.85f, 0.82f}, {160.0f, 160.0f}), screen,
                     "ReplayButton")
            .gameObject());
    screen->skipButton = engine::RectTransform::Of(
        ui::ButtonAt(safe, "skipButton", ui::OnAnchor({0.15f, 0.82f}, {160.0f, 160.0f}), screen, "SkipButton")
            .gameObject());
    // Replaces the offsets that the placement gave the two buttons. Each now sits 470 above its
    // own anchor and 200 towards its own side edge, replay to the right and skip to the left, so
    // the pair must be changed together to stay mirrored.
    screen->replayButton->anchoredPosition = {200.0f, 470.0f};
    screen->skipButton->anchoredPosition = {-200.0f, 470.0f};
    ui::ButtonAt(safe, "ShopButton", ui::OnAnchor({0.15f, 0.93f}, {140.0f, 100.0f}), screen, "ShopButton");
    ui::ButtonAt(safe, "NoAdsBtn", ui::OnAnchor({0.3f, 0.93f}, {140.0f, 100.0f}), screen, "ShopButton")
        .gameObject()
        ->AddComponent<parkingjam::NoAdsButton>();
    // Starts hidden; the screen controller gets the pointer so that it can switch the panel on.
    auto& dev = ui::Child(safe, "devPanel", false);
    screen->devPanel = &dev;
    const engine::Vector2 devButton{200.0f, 100.0f};
    ui::ButtonAt(dev, "FirstLevelButton", ui::OnAnchor({0.2f, 0.1f}, devButton), screen, "FirstLevelButton");
    ui::ButtonAt(dev, "PreviousLevelButton", ui::OnAnchor({0.5f, 0.1f}, devButton), screen, "PreviousLevel");
    ui::ButtonAt(dev, "NextLevelButton", ui::OnAnchor({0.8f, 0.1f}, devButton), screen, "NextLevelButton");

    auto& tutorialCanvas = ui::Child(canvas, "tutorialCanvas", false);
    auto* pointerImage =
        &ui::Picture(tutorialCanvas, "pointerImage", ui::OnAnchor({0.5f, 0.5f}, {120.0f, 120.0f}));
    // The controller has its own object instead of sitting on tutorialCanvas, which starts
    // inactive: a component on an inactive object does not run and so could not show its own
    // canvas.
    auto& tutorialObject = scene.CreateObject("TutorialController");
    auto* tutorial = tutorialObject.AddComponent<parkingjam::TutorialController>();
    tutorial->database = setup.tutorials;
    tutorial->tutorialCanvas = &tutorialCanvas;
    tutorial->tutorialCanvasRect = engine::RectTransform::Of(&tutorialCanvas);
    tutorial->pointerImage = pointerImage;

    // The skin store's screen, over the game screen.
    auto& storeCanvas = ui::ScreenCanvas(scene.CreateObject("StoreScreen"), 5);
    auto& storePanel = ui::Cover(storeCanvas, "panel", false);
    auto* storeScreen = storeCanvas.AddComponent<sdk::StoreScreen>();
    storeScreen->panel = &storePanel;
    // The same panel is known to both the store screen and the game screen, so either can change
    // whether it is shown. Replacing the panel means updating both pointers.
    screen->shopScreen = &storePanel;
    float row = 0.8f;
    for (const auto& product : catalogue->products) {
        // The id serves twice, in the button's name and as the argument of Select, so ids have to
        // be unique in the catalogue for the buttons to be told apart.
        ui::ButtonAt(storePanel, "Select" + std::to_string(product->id),
                     ui::OnAnchor({0.5f, row}, {500.0f, 120.0f}), storeScreen, "Select", product->id);
        // Rows run down from 0.8: 0.68, 0.56, 0.44, 0.32. A sixth product would land at 0.20,
        // close to the Close button at 0.15, so a longer catalogue needs a tighter step.
        row -= 0.12f;
    }
    ui::ButtonAt(storePanel, "CloseStore", ui::OnAnchor({0.5f, 0.15f}, kButtonSize), storeScreen, "Close");

    // The black fade of the scene start.
    auto& fadeCanvas = ui::ScreenCanvas(scene.CreateObject("blackFadeCanvas"), 50);
    // Drawn above every other canvas here, so that the fade covers all screens, the game's own
    // layer included.
    auto& fade = ui::Cover(fadeCanvas, "blackFadePanel");
    auto* fader = scene.CreateObject("UIController").AddComponent<parkingjam::UIController>();
    fader->blackFadeCanvas = &fadeCanvas;
    fader->blackFadePanel = fade.GetComponent<engine::Image>();
    fader->gameUI = screen;

    // The game's own layer, above the puzzle's screen so that its panels take the taps landing on them.
    auto& layer = scene.CreateObject("GameJamManager");
    auto* manager = layer.AddComponent<parkingjam::GameJamManager>();
    auto* music = layer.AddComponent<engine::AudioSource>();
    music->clip = Clip("ParkingJamTheme", 120.0f);
    music->loop = true;
    // The theme does not start with the scene; it waits until code plays it.
    music->playOnAwake = false;

    // Canvas orders in this scene are 0 for the puzzle, 5 for the store, 10 for this layer and 50
    // for the fade. A new canvas takes its number by what it should cover and whose taps it may
    // catch.
    auto& layerCanvas = ui::ScreenCanvas(scene.CreateObject("GameJamCanvas"), 10);
    ui::ButtonAt(layerCanvas, "PauseBtn", ui::OnAnchor({0.92f, 0.72f}, {120.0f, 120.0f}), manager, "Pause");

    // The first stage leaves the lot's taps to the puzzle: the win panel's x3 button comes in about when this
    // stage opens, and stays in a finger's reach until the second stage covers the screen 4 s later.
    auto& complete1 = ui::Cover(layerCanvas, "CompletePanel_1", false);
    complete1.GetComponent<engine::Image>()->raycastTarget = false;
    PuzzleText(complete1, "LevelCompleteText", "LEVEL COMPLETE", {0.5f, 0.6f});
    manager->CompletePanel_1 = &complete1;

    auto& complete2 = ui::Cover(layerCanvas, "CompletePanel_2", false);
    // Names and starting texts are read with the same index, so a new row needs an entry in both
    // arrays and a higher loop count. The starting total is the sum of the rows above it: 900 + 0
    // + 100 = 1000.
    const char* rows[] = {"CoinsRewardText", "BonusRewardText", "ObjectiveRewardText", "TotalEarningText"};
    const char* initial[] = {"COINS REWARD        900", "BONUS REWARD        0", "OBJECTIVE REWARD    100",
                             "TOTAL EARNING       1000"};
    // Rows stand at heights 0.75, 0.68, 0.61 and 0.54. The list keeps only the order, coins,
    // bonus, objective, total, so reordering the rows changes which text each index means.
    for (int i = 0; i < 4; ++i)
        manager->scoreTexts.push_back(
            &PuzzleText(complete2, rows[i], initial[i], {0.5f, 0.75f - 0.07f * i}, {900.0f, 80.0f}));
    // The panel's buttons come up one after another as its flow goes on.
    const auto later = [&](const std::string& name, const std::string& method, engine::Vector2 anchor,
                           engine::Vector2 size) {
        GameObject* button =
            ui::ButtonAt(complete2, name, ui::OnAnchor(anchor, size), manager, method).gameObject();
        // The button is hidden on its own, besides the panel being hidden. Opening the panel
        // therefore does not reveal it; it has to be activated separately.
        button->SetActive(false);
        return button;
    };
    manager->DoubleRewardBtn = later("DoubleRewardBtn", "DoubleReward", {0.5f, 0.4f}, {500.0f, 160.0f});
    // Sits on the panel itself, which starts inactive, so its delay cannot begin to run before the
    // panel is opened.
    auto* noThanks = complete2.AddComponent<parking::EnableNoThanksBtn>();
    noThanks->noThanksBtn = later("noThanksBtn", "NoThanksMethod", {0.5f, 0.22f}, {360.0f, 110.0f});
    noThanks->delay = 2.0f;
    manager->nextBtn = later("nextBtn", "Next", {0.5f, 0.3f}, {420.0f, 150.0f});
    manager->restartBtn = later("restartBtn", "Restart", {0.25f, 0.15f}, {300.0f, 130.0f});
    manager->homeBtn = later("homeBtn", "Home", {0.75f, 0.15f}, {300.0f, 130.0f});
    manager->CompletePanel_2 = &complete2;

    auto& doublePanel = ui::Child(layerCanvas, "DoubleRewardPanel", false);
    manager->DoubleRewardPanel = &doublePanel;

    auto& tapToPlay = ui::Cover(layerCanvas, "TapToPlayPanel", false);
    // The button is on the full-screen cover, so a tap anywhere on it counts. The click has two
    // listeners: the manager's method and the one that hides the cover.
    auto* tapToPlayButton = tapToPlay.AddComponent<engine::Button>();
    tapToPlayButton->onClick.Bind(manager, "TapToPlay");
    // The overlay goes away with the tap that starts the level.
    ui::HideOnClick(*tapToPlayButton, tapToPlay);
    PuzzleText(tapToPlay, "TapToPlayLabel", "TAP TO PLAY", {0.5f, 0.5f});
    manager->TapToPlayPanel = &tapToPlay;

    auto& loading = ui::Cover(layerCanvas, "LoadingPanel", false);
    auto& bar = ui::Child(loading, "LoadingBar");
    ui::Place(bar, ui::OnAnchor({0.5f, 0.2f}, {800.0f, 40.0f}));
    auto* fill = bar.AddComponent<engine::Image>();
    // The fill amount only affects an image of the Filled type. Starting at 0 shows an empty bar,
    // and 0.5 would show its left or right half.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    manager->LoadingPanel = &loading;
    // The manager gets the bar's object, not its Image, so the Image has to stay on this very
    // object for code that looks it up there.
    manager->LoadingBar = &bar;
}

}  // namespace content
