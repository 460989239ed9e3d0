/*
 * Builds the menu scene in code: BuildMenuScene creates the controllers first, then the canvas
 * with its panels, then the showroom, and hands the controllers to the builders of the parts.
 * Wiring runs both ways: buttons are bound to controller methods by name, and controller fields
 * receive pointers to the objects built here, so the compiler catches neither a misspelt method
 * name nor a forgotten assignment. Order matters, because a panel must exist before a button can
 * be bound to show or hide it. The car table feeds both the garage's statistic lists and the
 * showroom's cars, which ties them to one index.
 */
#include "content/frontend/MenuSceneContent.h"

#include <iterator>
#include <memory>
#include <string>

#include "common/GameFacts.h"
#include "content/services/CrossPromotionContent.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "content/wheel/WheelPanelContent.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "frontend/CameraMovement.h"
#include "frontend/InAppScript.h"
#include "frontend/InternetChecker.h"
#include "frontend/LayerCull.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MenuManager.h"
#include "frontend/RewardTimer.h"
#include "frontend/RotateObject2.h"
#include "frontend/RotationOffset.h"
#include "frontend/SetLevelName.h"
#include "frontend/autoDisable.h"
#include "frontend/numberplat.h"
#include "sdk/purchase/IAPButton.h"
#include "sdk/purchase/PurchaseStore.h"
#include "sdk/tween/TweenAnimation.h"

namespace content {

// A namespace-scope const has internal linkage by default; the extern declaration in the included
// header is what makes this name visible to other sources.
const char* const kMenuSceneName = GameFacts::kMenuScene;

namespace {

using engine::GameObject;
using frontend::MenuManager;
using ui::ButtonTo;
using ui::Child;
using ui::Cover;
using ui::Label;
using ui::Mark;
using ui::Picture;

// The garage's six cars, in garage order: their names, coin prices and statistic bars (0..1).
struct CarEntry {
    const char* name;
    int price;
    // The table fills these four by position, so two values swapped in a row still compile and
    // simply end up on the wrong bars.
    float power, weight, grip, handling;
    engine::Color paint;
};
// The row number is the car's identity across the menu: row 1, the Sedan, gives carPrice its
// second entry, 5000, and becomes the showroom object "Car2". Reordering rows also changes which
// cars the daily reward indices mean.
const CarEntry kCars[] = {
    {"Hatchback", 0, 0.35f, 0.30f, 0.55f, 0.60f, engine::Color::white()},
    {"Sedan", 5000, 0.45f, 0.45f, 0.60f, 0.55f, engine::Color::blue()},
    {"Coupe", 10000, 0.60f, 0.40f, 0.65f, 0.70f, engine::Color::red()},
    {"Pickup", 20000, 0.65f, 0.80f, 0.55f, 0.45f, engine::Color::black()},
    {"Muscle", 35000, 0.85f, 0.65f, 0.60f, 0.55f, engine::Color::yellow()},
    {"Supercar", 50000, 0.95f, 0.35f, 0.85f, 0.90f, engine::Color::green()},
};
// BuildShowroom counts up to kGarageCars while indexing this table, so a shorter table would be
// read past its end.
static_assert(std::size(kCars) == GameFacts::kGarageCars, "the garage lists every car");

// Garage indices of the daily reward's two cars (days 2 and 7).
constexpr int kDailyRewardCarDay2 = 1;
// Indices count from zero, so 5 is the last row, the Supercar, and the 1 above is the Sedan.
constexpr int kDailyRewardCarDay7 = 5;
static_assert(kDailyRewardCarDay2 < GameFacts::kGarageCars && kDailyRewardCarDay7 < GameFacts::kGarageCars,
              "the daily reward grants garage cars");
// Seconds the cutscene's timeline runs before it hands back to the menu.
constexpr double kCutsceneSeconds = 8.0;
const char* const kMoreGamesUrl = "https://parkinggame.example.com/more-games";
// Where the cross-promotion tiles sit, from the centre of their panel: low on the left and on the right.
const engine::Vector2 kTileLeft{-400.0f, -250.0f};
// Shared by "CPTile2" on the main panel and "CPTile3" on the level panel; they have different
// parents, so the same offset does not put them in one panel.
const engine::Vector2 kTileRight{400.0f, -250.0f};

// Makes a button whose grant hangs on the completed purchase and not on the tap: the router method
// named by grant is bound to onPurchaseComplete, and nothing is bound to onClick here. Product and
// grant are independent strings, so each caller must pair them correctly.
engine::Button& PurchaseButton(GameObject& parent, const std::string& name, const std::string& product,
                               frontend::InAppScript& router, const std::string& grant) {
    engine::Button& button = ui::PlainButton(parent, name);
    auto* purchase = button.gameObject()->AddComponent<sdk::IAPButton>();
    purchase->productId = product;
    purchase->onPurchaseComplete.Bind(&router, grant);
    return button;
}

// Builds the main panel and stores it in menu.MainMenu, which BuildMenuScene dereferences right
// after this call. The three panels come in as references because the buttons here bind to them,
// so they have to be created earlier even though their contents are filled in later.
void BuildMainPanel(GameObject& canvas, MenuManager& menu, frontend::InAppScript& router,
                    GameObject& levelPanel, GameObject& garagePanel, GameObject& settingsPanel,
                    frontend::RewardTimer& dailyReward) {
    GameObject& main = Cover(canvas, "MainMenu");
    menu.MainMenu = &main;
    menu.scoreText = &Label(main, "scoreText", "0");

    GameObject& modes = Child(main, "ModeButtons");
    // Three bindings share this click: the mode name is set, the level list is shown and the main
    // panel is hidden. The level panel's back button reverses the last two.
    engine::Button& simple = ButtonTo(modes, "SimpleParkingButton", &menu, "SetModeName",
                                      std::string(MenuManager::kSimpleParking));
    ui::ShowOnClick(simple, levelPanel);
    ui::HideOnClick(simple, main);
    // ButtonTo returns the button, so a second listener can be chained on; the mode name is bound
    // ahead of the call that opens free roam.
    ButtonTo(modes, "FreeModeButton", &menu, "SetModeName", std::string(MenuManager::kFreeMode))
        .onClick.Bind(&menu, "OpenFreeMode");
    ButtonTo(modes, "ParkingJamButton", &menu, "SetModeName", std::string(MenuManager::kParkingJam));

    engine::Button& garage = ui::PlainButton(main, "GarageButton");
    ui::ShowOnClick(garage, garagePanel);
    ui::HideOnClick(garage, main);
    engine::Button& settings = ui::PlainButton(main, "SettingsButton");
    // Unlike the garage button, this one leaves the main panel on. The settings panel lies over
    // it, and its close button therefore only has to hide the settings.
    ui::ShowOnClick(settings, settingsPanel);
    ButtonTo(main, "DailyRewardButton", &dailyReward, "OpenPanel");
    ButtonTo(main, "CutsceneButton", &menu, "startCutscene");
    ButtonTo(main, "UnlockAllButton", &menu, "OpenunlockAllCars");
    ButtonTo(main, "CoinsVideoButton", &menu, "ShowRewarded");
    ButtonTo(main, "BigCoinsVideoButton", &menu, "showRewardAd");
    ButtonTo(main, "FreeCashButton", &menu, "FreeCash");
    ButtonTo(main, "InterstitialButton", &menu, "ShowInterstitial");
    ButtonTo(main, "PrivacyButton", &menu, "OnPressPrivacyURL");
    // One click carries two listeners, the link and the event that records it.
    ButtonTo(main, "MoreGamesButton", &menu, "OpenHyperLink", std::string(kMoreGamesUrl))
        .onClick.Bind(&menu, "SendEvent", std::string("more_games_click"));
    ButtonTo(main, "QuitButton", &menu, "QuitGame");
    BuildCrossPromotionTile(main, "CPTile1", kTileLeft);
    BuildCrossPromotionTile(main, "CPTile2", kTileRight);

    GameObject& store = Child(main, "StoreButtons");
    PurchaseButton(store, "RemoveAdsButton", sdk::PurchaseStore::kRemoveAds, router, "RemoveAdsIAP_Success");
    PurchaseButton(store, "UnlockAllCarsButton", sdk::PurchaseStore::kUnlockAllCars, router,
                   "UnlockCarsIAP_Success");
    PurchaseButton(store, "UnlockAllLevelsButton", sdk::PurchaseStore::kUnlockAllLevels, router,
                   "UnlockLevelsIAP_Success");
    PurchaseButton(store, "BuyEverythingButton", sdk::PurchaseStore::kBuyEverything, router,
                   "BuyAllIAP_Success");
}

// Fills the level list with one button per level and registers each in menu.levelBtns. The list
// position is one less than the level number: button "7" passes 7 to Select_Level but is the
// seventh pushed, at index 6 of a list that starts empty.
void BuildLevelPanel(GameObject& levelPanel, GameObject& mainPanel, MenuManager& menu) {
    Label(levelPanel, "Title", "Choose a level");
    GameObject& grid = Child(levelPanel, "levelBtns");
    for (int number = 1; number <= kMenuLevelButtons; ++number) {
        engine::Button& button = ButtonTo(grid, engine::ToText(number), &menu, "Select_Level", number);
        button.interactable = false;  // LevelUnlocking opens the ones that are open
        GameObject& object = *button.gameObject();
        // The starting look matches the disabled button: the lock is left on and the completed
        // picture is switched off.
        Picture(object, "Lock");
        Picture(object, "Completed").gameObject()->SetActive(false);
        Label(object, "Label", "");
        object.AddComponent<frontend::SetLevelName>();
        auto* highlight = object.AddComponent<sdk::TweenAnimation>();
        // The highlight swells to 1.1 times the size in 0.6 seconds and shrinks back in another
        // 0.6, so a full pulse takes 1.2 seconds; a loop count of -1 repeats it without end. With
        // autoPlay off, the pulse waits until it is started, otherwise the whole grid would throb
        // at once.
        highlight->kind = sdk::TweenAnimation::Kind::Scale;
        highlight->endValue = engine::Vector3(1.1f, 1.1f, 1.1f);
        highlight->duration = 0.6f;
        highlight->loops = -1;
        highlight->loopType = sdk::LoopType::Yoyo;
        highlight->ease = sdk::Ease::InOutSine;
        highlight->autoPlay = false;
        menu.levelBtns.push_back(&object);
    }
    ButtonTo(levelPanel, "PlayButton", &menu, "PlayLevel");
    engine::Button& back = ui::PlainButton(levelPanel, "BackButton");
    ui::HideOnClick(back, levelPanel);
    ui::ShowOnClick(back, mainPanel);
    BuildCrossPromotionTile(levelPanel, "CPTile3", kTileRight);
}

// Builds the low, medium and high buttons, which pass 0, 1 and 2. It runs once for the first-run
// panel and once for the settings, and the flag selects which set of menu fields receives the
// marks, so the second run does not overwrite the pointers of the first.
void BuildDifficultyButtons(GameObject& parent, MenuManager& menu, bool firstRunPanel) {
    const std::string suffix = firstRunPanel ? "1" : "";
    GameObject& low =
        *ButtonTo(parent, "LowDifficultyButton", &menu, "UpdateDIFFICULTYSelection", 0).gameObject();
    GameObject& medium =
        *ButtonTo(parent, "MediumDifficultyButton", &menu, "UpdateDIFFICULTYSelection", 1).gameObject();
    GameObject& high =
        *ButtonTo(parent, "HighDifficultyButton", &menu, "UpdateDIFFICULTYSelection", 2).gameObject();
    // The array keeps the order low, medium, high, and both branches below rely on it. On the
    // first-run panel the marks' names end in "1", like the fields that hold them.
    GameObject* marks[3] = {&Mark(low, "lowDIFFICULTYSelection" + suffix),
                            &Mark(medium, "mediumDIFFICULTYSelection" + suffix),
                            &Mark(high, "highDIFFICULTYSelection" + suffix)};
    if (firstRunPanel) {
        menu.lowDIFFICULTYSelection1 = marks[0];
        menu.mediumDIFFICULTYSelection1 = marks[1];
        menu.highDIFFICULTYSelection1 = marks[2];
    } else {
        menu.lowDIFFICULTYSelection = marks[0];
        menu.mediumDIFFICULTYSelection = marks[1];
        menu.highDIFFICULTYSelection = marks[2];
    }
}

// The first-run choice offers no back button: confirming is the one click bound here that hides
// the panel, and it also calls SaveDiffuclty.
void BuildDifficultyPanel(GameObject& canvas, MenuManager& menu) {
    GameObject& panel = Cover(canvas, "DifficulityPanel", false);
    menu.DifficulityPanel = &panel;
    Label(panel, "Title", "Choose your difficulty");
    BuildDifficultyButtons(panel, menu, true);
    engine::Button& confirm = ButtonTo(panel, "ConfirmButton", &menu, "SaveDiffuclty");
    ui::HideOnClick(confirm, panel);
}

// The master-volume slider: its track takes the finger in a cell of its own, and a press or a drag along it
// sets the volume by the position; the fill and the knob only show the value.
engine::Slider& VolumeSlider(GameObject& parent, MenuManager& menu) {
    GameObject& object = Child(parent, "audioSlider");
    object.AddComponent<engine::Image>()->raycastTarget = true;  // the track
    auto* slider = object.AddComponent<engine::Slider>();
    // The slider is placed before its fill and handle areas are added beneath it.
    ui::PlaceInGrid(object);
    GameObject& fillArea = Child(object, "Fill Area");
    slider->fillRect = engine::RectTransform::Of(Picture(fillArea, "Fill").gameObject());
    GameObject& handleArea = Child(object, "Handle Slide Area");
    slider->handleRect = engine::RectTransform::Of(Picture(handleArea, "Handle").gameObject());
    // The knob starts at full volume without raising the change event, and the listener is bound
    // only afterwards, so building the scene does not call the menu's volume handler. Setting the
    // value with a notification after the binding would.
    slider->SetValueWithoutNotify(1.0f);
    slider->onValueChanged.Bind(&menu, "OnSliderValueChanged");
    return *slider;
}

// Fills the settings panel with difficulty, controls, quality and sound. Choices are told apart in
// two ways: difficulty and controls share one method with a number, while quality and sound have a
// method per button.
void BuildSettingsPanel(GameObject& panel, MenuManager& menu) {
    Label(panel, "Title", "Settings");
    GameObject& difficulty = Child(panel, "Difficulty");
    BuildDifficultyButtons(difficulty, menu, false);

    GameObject& controls = Child(panel, "Controls");
    // The number passed to SetController is the choice: 0 steering wheel, 1 arrows, 2 tilt. Each
    // mark is a child of its own button, and the menu keeps the pointer to it.
    menu.SteeringSelection = &Mark(
        *ButtonTo(controls, "SteeringButton", &menu, "SetController", 0).gameObject(), "SteeringSelection");
    menu.ArrowSelection =
        &Mark(*ButtonTo(controls, "ArrowButton", &menu, "SetController", 1).gameObject(), "ArrowSelection");
    menu.TiltSelection =
        &Mark(*ButtonTo(controls, "TiltButton", &menu, "SetController", 2).gameObject(), "TiltSelection");

    GameObject& quality = Child(panel, "Quality");
    menu.lowQualityButton = ButtonTo(quality, "lowQualityButton", &menu, "SetLowQuality").gameObject();
    menu.mediumQualityButton =
        ButtonTo(quality, "mediumQualityButton", &menu, "SetMediumQuality").gameObject();
    menu.highQualityButton = ButtonTo(quality, "highQualityButton", &menu, "SetHighQuality").gameObject();
    // The marks hang below the quality buttons, so the three button fields above must be filled
    // before these lines dereference them.
    menu.lowSelection = &Mark(*menu.lowQualityButton, "lowSelection");
    menu.mediumSelection = &Mark(*menu.mediumQualityButton, "mediumSelection");
    menu.highSelection = &Mark(*menu.highQualityButton, "highSelection");

    GameObject& sound = Child(panel, "Sound");
    menu.audioSlider = &VolumeSlider(sound, menu);
    ButtonTo(sound, "MusicOnButton", &menu, "MusicOn");
    ButtonTo(sound, "MusicOffButton", &menu, "MusicOff");
    menu.musicTick = Picture(sound, "musicTick").gameObject();
    menu.musicCross = &Mark(sound, "musicCross");
    ButtonTo(sound, "SFXOnButton", &menu, "SFXOn");
    ButtonTo(sound, "SFXOffButton", &menu, "SFXOff");
    menu.sfxTick = Picture(sound, "sfxTick").gameObject();
    menu.sfxCross = &Mark(sound, "sfxCross");

    engine::Button& close = ui::PlainButton(panel, "CloseButton");
    ui::HideOnClick(close, panel);
}

// Fills the garage panel and hands the menu the car statistics as five parallel lists, so this
// must run once per menu: a second run would append the six cars again.
void BuildGaragePanel(GameObject& panel, GameObject& mainPanel, MenuManager& menu) {
    Label(panel, "Title", "Garage");
    menu.carPriceText = &Label(panel, "carPriceText", "");
    menu.powerBar = &Picture(panel, "powerBar", true);
    menu.weightBar = &Picture(panel, "weightBar", true);
    menu.gripBar = &Picture(panel, "gripBar", true);
    menu.handlingBar = &Picture(panel, "handlingBar", true);
    // The bars start empty; the table's statistics run from 0 to 1, the range of a fill amount.
    for (engine::Image* bar : {menu.powerBar, menu.weightBar, menu.gripBar, menu.handlingBar})
        bar->SetFillAmount(0.0f);
    menu.lockedImage = Picture(panel, "lockedImage").gameObject();

    engine::Button& select = ButtonTo(panel, "selectBtn", &menu, "SelectCar");
    ui::HideOnClick(select, panel);
    menu.selectBtn = select.gameObject();
    menu.buyBtn = ButtonTo(panel, "buyBtn", &menu, "BuyCar").gameObject();
    menu.rewardedVideoBtn = ButtonTo(panel, "rewardedVideoBtn", &menu, "WatchVideoToUnlockCar").gameObject();
    // The counter of remaining videos is a child of the video button, so it appears and disappears
    // with it, and the button has to be stored first.
    menu.remainingRewardedVideoAds = &Label(*menu.rewardedVideoBtn, "remainingRewardedVideoAds", "");
    ButtonTo(panel, "NextButton", &menu, "NextCar");
    ButtonTo(panel, "PreviousButton", &menu, "PreviousCar");
    // Leaving without choosing goes through the menu as well, since browsing with next and
    // previous may have moved away from the selected car.
    engine::Button& back = ButtonTo(panel, "BackButton", &menu, "ChangeCarbacktoSelectedCar");
    ui::HideOnClick(back, panel);
    ui::ShowOnClick(back, mainPanel);

    // One push per list for each car keeps the lists aligned: index 2 is the Coupe in all of them,
    // with price 10000, power 0.60, weight 0.40, grip 0.65 and handling 0.70. Skipping a push for
    // one car would shift the later ones in that list.
    for (const CarEntry& car : kCars) {
        menu.carPrice.push_back(car.price);
        menu.power.push_back(car.power);
        menu.weight.push_back(car.weight);
        menu.grip.push_back(car.grip);
        menu.handling.push_back(car.handling);
    }
}

// Adds only the title and the close button. The purchase button is added by BuildMenuScene, which
// holds the router it needs.
void BuildOffer(GameObject& offer) {
    Label(offer, "Title", "Unlock everything");
    engine::Button& close = ui::PlainButton(offer, "CloseButton");
    ui::HideOnClick(close, offer);
}

void BuildLoadingPanel(GameObject& panel, MenuManager& menu) {
    menu.loadingPanel = &panel;
    engine::Image& bar = Picture(panel, "loadingBar", true);
    bar.SetFillAmount(0.0f);
    // The menu's field takes the bar's object, not its image, so the fill is emptied here while
    // the image is at hand.
    menu.loadingBar = bar.gameObject();
    auto* hints = panel.AddComponent<frontend::LoadingScreen>();
    hints->InstructiosText = &Label(panel, "InstructiosText", "");
    hints->LoadingInstrucitons = {"Park inside the bay: the whole car must fit.",
                                  "Higher difficulty asks for a tighter fit and allows fewer hits.",
                                  "New cars wait in the garage."};
}

// Builds the daily reward under its own root, outside the menu canvas, which is why the panel
// needs a Canvas component of its own.
void BuildDailyReward(GameObject& root, frontend::RewardTimer& timer, GameObject& offer) {
    GameObject& panelObject = Child(root, "rewardPanel");
    auto* canvas = panelObject.AddComponent<engine::Canvas>();
    // A canvas with a higher sorting order is drawn over those with a lower one, which keeps the
    // pop-up on top of them. It starts closed by disabling the canvas component; the panel object
    // itself stays active.
    canvas->sortingOrder = 10;
    canvas->SetEnabled(false);
    // A pop-up: its backdrop covers the menu while it is open.
    panelObject.AddComponent<engine::Image>()->raycastTarget = true;
    timer.rewardPanel = canvas;
    Label(panelObject, "Title", "Daily reward");
    // Days count from zero in code and from one on screen: day 6 is the object "Day7", labelled
    // "Day 7", and its button passes 6 to ClaimReward. The three lists are pushed together, so one
    // index addresses the claim button, the activated mark and the claimed mark of a day.
    for (int day = 0; day < frontend::RewardTimer::kDays; ++day) {
        GameObject& slot = Child(panelObject, "Day" + engine::ToText(day + 1));
        Label(slot, "DayLabel", "Day " + engine::ToText(day + 1));
        timer.ClaimBtns.push_back(ButtonTo(slot, "ClaimBtn", &timer, "ClaimReward", day).gameObject());
        timer.ClaimBtns.back()->SetActive(false);
        timer.aCTIVATEDrEWARDiMG.push_back(&Mark(slot, "aCTIVATEDrEWARDiMG"));
        timer.Claimed.push_back(&Mark(slot, "Claimed"));
    }
    timer.timeText = &Label(panelObject, "timeText", "");
    ButtonTo(panelObject, "BackButton", &timer, "back");
    ButtonTo(panelObject, "LoadAdButton", &timer, "LoadAD");
    // The same offer panel is stored in menu.LevelUnlockEveryThing, so both controllers switch one
    // object.
    timer.UnlockEveryThing = &offer;
    timer.Day2 = kDailyRewardCarDay2;
    timer.Day7 = kDailyRewardCarDay7;
}

// Builds what stands outside the canvas: cameras, cars, character, cutscene timeline and sound,
// and stores in the menu what it has to control.
void BuildShowroom(engine::Scene& scene, MenuManager& menu) {
    GameObject& camera = scene.CreateObject("CarCam");
    camera.tag = "MainCamera";
    camera.transform()->SetPosition({0.0f, 1.6f, -6.0f});
    menu.CarCam = camera.AddComponent<engine::Camera>();
    camera.AddComponent<frontend::LayerCull>();

    GameObject& turntable = scene.CreateObject("Turntable");
    turntable.AddComponent<frontend::RotateObject2>()->rotationVector = {0.0f, 20.0f, 0.0f};
    // Cars are created switched off, so none is on show until one is activated. They are pushed in
    // table order, which gives menu.carObjects the same index as the price and statistic lists.
    for (int i = 0; i < GameFacts::kGarageCars; ++i) {
        GameObject& car = Child(turntable, "Car" + engine::ToText(i + 1), false);
        auto* body = car.AddComponent<engine::MeshRenderer>();
        // Each car gets a material of its own, because a shared one would take the colour of the
        // last car painted.
        auto paint = std::make_shared<engine::Material>(std::string(kCars[i].name) + "Paint", "Standard");
        paint->SetColor(kCars[i].paint);
        body->SetSharedMaterial(paint);
        GameObject& plate = Child(car, "NumberPlate");
        // The right side of an assignment is evaluated first since C++17, so the text mesh is on
        // the plate before the numberplat component is added.
        plate.AddComponent<frontend::numberplat>()->txt = plate.AddComponent<engine::TextMesh>();
        menu.carObjects.push_back(&car);
    }

    GameObject& character = scene.CreateObject("Character");
    character.transform()->SetPosition({2.0f, 0.0f, 0.0f});
    character.AddComponent<frontend::RotationOffset>()->Amplitude = 10.0f;
    menu.Character = &character;

    GameObject& cutsceneCamera = scene.CreateObject("cutsceneCamera");
    // A camera of higher depth draws later, so the cutscene covers cameras of lower depth while
    // its object is on.
    cutsceneCamera.AddComponent<engine::Camera>()->depth = 1.0f;
    cutsceneCamera.AddComponent<frontend::CameraMovement>();
    cutsceneCamera.SetActive(false);
    menu.cutsceneCamera = &cutsceneCamera;

    GameObject& timeline = scene.CreateObject("CutsceneTimeLine");
    auto* director = timeline.AddComponent<engine::PlayableDirector>();
    director->duration = kCutsceneSeconds;
    // Play-on-awake together with an object that is switched off below ties the start of the
    // timeline to its activation, not to the loading of the menu.
    director->playOnAwake = true;
    director->extrapolationMode = engine::DirectorWrapMode::Hold;
    // The signal sits exactly at the end of the timeline, at 8 seconds, and uses the same constant
    // as the duration, so changing the length moves the hand-back with it. Hold keeps the last
    // frame instead of rewinding.
    director->AddSignal(kCutsceneSeconds, &menu, "endCutscene");
    timeline.SetActive(false);
    menu.CutsceneTimeLine = &timeline;

    GameObject& music = scene.CreateObject("bgMusic");
    auto* source = music.AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>("MenuTheme", 96.0f);
    source->loop = true;
    source->playOnAwake = true;
    menu.bgMusic = &music;

    // The lambda captures nothing, so it stays valid after this function returns and the sound can
    // be built from it later.
    menu.clickSound = engine::Prefab("ClickSound", [](GameObject& root) {
        auto* click = root.AddComponent<engine::AudioSource>();
        click->clip = std::make_shared<engine::AudioClip>("Click", 0.2f);
        click->playOnAwake = true;
        root.AddComponent<frontend::autoDisable>();
    });
}

}  // namespace

// Assembles the scene. The controllers come first because the button bindings take their
// addresses, and the panels that the main menu opens come before the main menu itself.
void BuildMenuScene(engine::Scene& scene) {
    GameObject& controller = scene.CreateObject("MenuManager");
    auto* menu = controller.AddComponent<MenuManager>();
    auto* router = scene.CreateObject("InAppScript").AddComponent<frontend::InAppScript>();
    GameObject& rewardRoot = scene.CreateObject("DailyReward");
    auto* dailyReward = rewardRoot.AddComponent<frontend::RewardTimer>();

    GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("MenuCanvas"));
    GameObject& menuRoot = Child(canvas, "Menu");
    menu->Menu = &menuRoot;

    GameObject& levelPanel = Cover(menuRoot, "LevelPanel", false);
    GameObject& garagePanel = Cover(menuRoot, "GaragePanel", false);
    GameObject& settingsPanel = Cover(menuRoot, "SettingsPanel", false);
    BuildMainPanel(menuRoot, *menu, *router, levelPanel, garagePanel, settingsPanel, *dailyReward);
    // The main menu lies under the panels it opens, so that an open panel takes the taps.
    menu->MainMenu->transform()->SetAsFirstSibling();
    // From here on menu->MainMenu is dereferenced, so these calls have to stay below
    // BuildMainPanel, which sets it.
    BuildLevelPanel(levelPanel, *menu->MainMenu, *menu);
    BuildGaragePanel(garagePanel, *menu->MainMenu, *menu);
    BuildSettingsPanel(settingsPanel, *menu);
    BuildDifficultyPanel(canvas, *menu);
    BuildWheelPanel(canvas, *menu->MainMenu);

    GameObject& offer = Cover(canvas, "LevelUnlockEveryThing", false);
    BuildOffer(offer);
    // The same product and grant as "BuyEverythingButton" in the store; a change to one pairing
    // belongs in both places.
    PurchaseButton(offer, "BuyEverythingOfferButton", sdk::PurchaseStore::kBuyEverything, *router,
                   "BuyAllIAP_Success");
    menu->LevelUnlockEveryThing = &offer;

    // The skip button is a child of the canvas and not of "Menu", so switching the menu root off
    // for the cutscene does not take it away.
    GameObject& skip = *ButtonTo(canvas, "CutsceneSkip", menu, "WatchAdtoSkipCutscene").gameObject();
    skip.SetActive(false);
    menu->CutsceneSkip = &skip;

    BuildLoadingPanel(Cover(canvas, "loadingPanel", false), *menu);

    GameObject& noInternet = Cover(canvas, "NoInternetPanel", false);
    Label(noInternet, "Message", "No internet connection");
    // The checker sits on an object of its own, because its panel starts switched off and
    // components on an inactive object do not get updates.
    auto* checker = scene.CreateObject("InternetChecker").AddComponent<frontend::InternetChecker>();
    checker->NoInternetPanel = &noInternet;
    ButtonTo(noInternet, "WifiButton", checker, "OpenWifiSettings");

    // Needs the offer panel, so it runs after that has been created.
    BuildDailyReward(rewardRoot, *dailyReward, offer);
    BuildShowroom(scene, *menu);
}

}  // namespace content
