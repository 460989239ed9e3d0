#include "content/classic/ClassicMenusContent.h"

#include <utility>
#include <vector>

#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/play/FirstLevel.h"
#include "classic/play/FirstScreenController.h"
#include "classic/play/FunMapSeller.h"
#include "classic/play/IfHasLevel.h"
#include "classic/play/LevelEngine.h"
#include "classic/play/LevelLock.h"
#include "classic/play/LevelMenuController.h"
#include "classic/play/LevelOpen.h"
#include "classic/play/LoadingScript.h"
#include "classic/play/MainPanel.h"
#include "classic/play/Menu.h"
#include "classic/play/MenuController.h"
#include "classic/play/PanelController.h"
#include "classic/play/PearlIndicator.h"
#include "classic/play/ShowOneTime.h"
#include "classic/play/Slider_variation.h"
#include "classic/play/WarningGift.h"
#include "content/classic/ClassicGarageContent.h"
#include "content/classic/ClassicMenuScene.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using classic::GameConfigs;
using engine::GameObject;
using engine::Vector2;
using namespace classic_menu;

// Panel delays of the menu, in seconds: the camera's move to each panel takes about this long.
constexpr float kMenuOpenTime = 0.5f;
constexpr float kMenuReturnTime = 0.5f;
constexpr float kGarajOpenTime = 0.8f;
constexpr float kLevelOpenTime = 0.8f;
// The one-time gift of the main panel (it shares the vote gift's flag, so only one of them pays).
constexpr int kWarningGiftGold = 1500;

// The top row of every full-screen panel: a back control at the left, a title in the middle.
const Vector2 kBackAt{-830.0f, 470.0f};
const Vector2 kBackSize{200.0f, 80.0f};

// The camera's panel animator: a closed state and one state per panel, each left when its bool clears.
classic::Menu& BuildMainCamera(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    auto* animator = camera.AddComponent<engine::Animator>();
    animator->AddState("Closed", 0.5f, false);
    for (const char* name : {"IsMainMenuOpen", "IsGarajOpen", "IsLevelOpen"}) {
        animator->AddParameter(name, engine::AnimatorControllerParameterType::Bool);
        const std::string state = std::string(name).substr(2);  // "MainMenuOpen" ...
        animator->AddState(state, 0.5f, false);
        using Mode = engine::Animator::Condition::Mode;
        animator->AddTransition({"Closed", state, {{Mode::If, name}}});
        animator->AddTransition({state, "Closed", {{Mode::IfNot, name}}});
    }
    return *camera.AddComponent<classic::Menu>();
}

// The first-run screen on a canvas of its own above the menu's, whose canvas it enables when closed.
GameObject& BuildFirstScreen(engine::Scene& scene, engine::Canvas& menuCanvas) {
    GameObject& root = ui::ScreenCanvas(scene.CreateObject("FirstScreenCanvas"), 10);
    GameObject& screen = ui::Cover(root, "FirstScreen", false);
    auto* closer = screen.AddComponent<classic::FirstScreenController>();
    closer->mainCanvas = &menuCanvas;
    ui::Label(screen, "Welcome", "Welcome to the classic parking game",
              ui::Centred({0.0f, 150.0f}, {1000.0f, 80.0f}));
    ui::Label(screen, "Hint", "Drive to the bus stops in order and park inside each one",
              ui::Centred({0.0f, 50.0f}, {1200.0f, 60.0f}));
    ui::CaptionedButton(screen, "Start", "Start", ui::Centred({0.0f, -150.0f}, kControlSize), closer,
                        "Close");
    return screen;
}

struct LevelMenuParts {
    classic::LevelMenuController* controller = nullptr;
    engine::Button* back = nullptr;  ///< bound to the menu once the MenuController exists
};

// The catalogue-driven opener of bought free maps, behind a loading panel of its own.
classic::LevelEngine& BuildFreeMapOpener(GameObject& canvas, GameObject& levelMenu) {
    GameObject& loading = ui::Cover(canvas, "FreeMapLoading", false);
    auto* script = loading.AddComponent<classic::LoadingScript>();
    engine::Image& bar =
        ui::Picture(loading, "LoadingBar", ui::Centred({0.0f, -200.0f}, {1000.0f, 40.0f}), true);
    script->loadingBar = &bar;
    script->percent = &ui::Label(loading, "Percent", "0", ui::Centred({0.0f, -120.0f}, kTextSize));
    GameObject& holder = levelMenu.scene()->CreateObject("LevelEngine", &levelMenu);
    auto* opener = holder.AddComponent<classic::LevelEngine>();
    opener->LoadingPanel = &loading;
    opener->loadingScript = script;
    return *opener;
}

LevelMenuParts WireLevelMenu(GameObject& canvas, const ClassicLevelGrid& grid, classic::Marketing& garage,
                             classic::PanelController& gold) {
    GameObject& menu = *grid.levelMenu;
    auto* levels = menu.AddComponent<classic::LevelMenuController>();
    levels->marketing = &garage;
    levels->missions = grid.missions;
    levels->missions2 = grid.missions2;
    levels->missions3 = grid.missions3;
    levels->freemode = grid.freemode;
    // Each level button carries a small padlock of the menu's own in its corner, beside the button's.
    for (classic::LevelLock* lock : grid.locks) {
        GameObject& button = *lock->gameObject();
        ui::Picture(button, "Image", {{1.0f, 1.0f}, {-18.0f, -18.0f}, {32.0f, 32.0f}});
        levels->levelButtons.push_back(&button);
    }
    if (!grid.locks.empty()) {
        GameObject& first = *grid.locks.front()->gameObject();
        first.AddComponent<classic::FirstLevel>()->color = &first;
    }

    const std::pair<const char*, const char*> tabs[] = {{"MissionsTab", "ShowMissions"},
                                                        {"Missions2Tab", "ShowMissions2"},
                                                        {"Missions3Tab", "ShowMissions3"},
                                                        {"FreemodeTab", "ShowFreemode"}};
    const char* captions[] = {"Starter", "Timer", "Hard", "Fun maps"};
    float x = -450.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        ui::CaptionedButton(menu, tabs[i].first, captions[i], ui::Centred({x, 470.0f}, {260.0f, 80.0f}),
                            levels, tabs[i].second);
        x += 300.0f;
    }
    // The bar under the grid: where the level played last lies in the first 50.
    GameObject& progress = ui::Child(menu, "LevelScrollbar");
    ui::Place(progress, ui::Centred({0.0f, -360.0f}, {1200.0f, 30.0f}));
    auto* bar = progress.AddComponent<engine::Scrollbar>();
    bar->interactable = false;
    progress.AddComponent<classic::Slider_variation>()->StarterSlider = bar;

    LevelMenuParts parts;
    parts.controller = levels;
    parts.back =
        &ui::CaptionedButton(menu, "Back", "Back", ui::Centred(kBackAt, kBackSize), &gold, "ShowVideoAds");

    // The fun-map offer, shown while the last fun map is still locked; its notice sits beside it.
    GameObject& offer = ui::Child(menu, "FunMapOffer");
    auto* condition = offer.AddComponent<classic::IfHasLevel>();
    condition->hasNot = true;
    condition->level = "FunMap20";
    engine::Button& sell = ui::CaptionedButton(
        offer, "FunMapSeller", "Every fun map: " + std::to_string(kClassicFunMapPrice) + " gold",
        ui::Centred({-200.0f, -450.0f}, {560.0f, 90.0f}));
    auto* seller = sell.gameObject()->AddComponent<classic::FunMapSeller>();
    seller->price = kClassicFunMapPrice;
    sell.onClick.Bind(seller, "Buy");
    GameObject& notice = ui::Box(menu, "NoMoney", ui::Centred({400.0f, -450.0f}, {560.0f, 90.0f}), false);
    ui::Label(notice, "Message", "Not enough gold", {{0.0f, 0.5f}, {170.0f, 0.0f}, {320.0f, 60.0f}});
    engine::Button& ok =
        ui::CaptionedButton(notice, "OK", "OK", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {130.0f, 70.0f}});
    ui::HideOnClick(ok, notice);
    seller->nomoney = &notice;

    // Over everything of the level menu. The catalogue has no free maps, so the free-map tab lists none;
    // the buying screen stays for them.
    GameObject& buying = ui::Cover(menu, "FreeMapBuyingScreen", false);
    levels->FreeMapBuyingScreen = &buying;
    levels->FreeMapPriceText =
        ui::Label(buying, "FreeMapPriceText", "", ui::Centred({0.0f, 100.0f}, kTextSize)).gameObject();
    ui::CaptionedButton(buying, "Buy", "Buy", ui::Centred({-150.0f, -100.0f}, kControlSize), levels, "Buy");
    ui::CaptionedButton(buying, "Close", "Close", ui::Centred({150.0f, -100.0f}, kControlSize), levels,
                        "CloseFreeMapBuyingScreen");
    levels->levelEngine = &BuildFreeMapOpener(canvas, menu);
    return parts;
}

struct MainMenuParts {
    GameObject* menu = nullptr;
    GameObject* ses = nullptr;
    classic::MainPanel* panel = nullptr;
    classic::PanelController* gold = nullptr;
    engine::Button* play = nullptr;
    engine::Button* garage = nullptr;
    engine::Button* exit = nullptr;
};

// A side panel of the main panel between its left bar and its centre column.
GameObject& SidePanel(GameObject& menu, const std::string& name) {
    return ui::Box(menu, name, ui::Centred({-470.0f, 60.0f}, {400.0f, 460.0f}), false);
}

MainMenuParts BuildMainMenu(GameObject& canvas, classic::LevelOpen& modes, classic::Marketing& garage) {
    MainMenuParts parts;
    GameObject& menu = ui::Cover(canvas, "MainMenu");
    parts.menu = &menu;
    auto* panel = menu.AddComponent<classic::MainPanel>();
    panel->menu = &menu;
    panel->Starter = modes.Starter.get();
    panel->Timer = modes.Time.get();
    panel->Hard = modes.Hard.get();
    panel->appDetailsAddress = kClassicAppDetailsAddress;
    panel->publisherAddress = kClassicPublisherAddress;
    parts.panel = panel;
    auto* gold = menu.AddComponent<classic::PanelController>();
    gold->waitforUpdateGoldText = true;  // the balance is written in at the panel's first frame
    parts.gold = gold;

    // Top row: balances, sound, exit.
    gold->GoldText =
        ui::Label(menu, "GoldText", "", ui::Centred({-740.0f, 470.0f}, {300.0f, 60.0f})).gameObject();
    ui::Label(menu, "PearlText", "", ui::Centred({-440.0f, 470.0f}, {200.0f, 60.0f}))
        .gameObject()
        ->AddComponent<classic::PearlIndicator>();
    // The sound button shows one picture per state; no caption, since every child but "open" is the
    // sound-off picture.
    GameObject& ses = *ui::ButtonAt(menu, "ses", ui::Centred({850.0f, 470.0f}, {110.0f, 90.0f})).gameObject();
    ui::Picture(ses, "open");
    ui::Picture(ses, "close").gameObject()->SetActive(false);
    parts.ses = &ses;

    // Centre column: the three panels of the menu, the settings, the shop and the quiz.
    parts.play = &ui::CaptionedButton(menu, "Play", "Play", ui::Centred({0.0f, 230.0f}, kControlSize));
    parts.garage = &ui::CaptionedButton(menu, "Garage", "Garage", ui::Centred({0.0f, 110.0f}, kControlSize));
    ui::CaptionedButton(menu, "Settings", "Settings", ui::Centred({0.0f, -10.0f}, kControlSize), panel,
                        "setting_game");
    ui::CaptionedButton(menu, "Shop", "Shop", ui::Centred({0.0f, -130.0f}, kControlSize), panel, "back_shop");
    engine::Button& quiz =
        ui::CaptionedButton(menu, "QuizButton", "Driving quiz", ui::Centred({0.0f, -250.0f}, kControlSize));

    // Left bar and its side panels.
    gold->options = &SidePanel(menu, "OptionsPanel");
    gold->aboutus = &SidePanel(menu, "AboutPanel");
    gold->freegold = &SidePanel(menu, "FreeGoldPanel");
    ui::CaptionedButton(menu, "Options", "Options", ui::Centred({-820.0f, 230.0f}, {200.0f, 90.0f}), gold,
                        "Options");
    ui::CaptionedButton(menu, "About", "About", ui::Centred({-820.0f, 110.0f}, {200.0f, 90.0f}), gold,
                        "About");
    ui::CaptionedButton(menu, "FreeGold", "Free gold", ui::Centred({-820.0f, -10.0f}, {200.0f, 90.0f}), gold,
                        "FreeGold");
    ui::CaptionedButton(*gold->options, "RateUs", "Rate us", ui::Centred({0.0f, 100.0f}, kControlSize), panel,
                        "RateUs");
    ui::CaptionedButton(*gold->options, "MoreGames", "More games", ui::Centred({0.0f, -20.0f}, kControlSize),
                        panel, "MoreGames");
    ui::Label(*gold->aboutus, "Credits", "Classic parking: drive, stop, park",
              ui::Centred({0.0f, 60.0f}, {380.0f, 200.0f}));
    ui::CaptionedButton(*gold->freegold, "Like", "Like us: +1000", ui::Centred({0.0f, 100.0f}, kControlSize),
                        gold, "LikeFacebook");
    ui::CaptionedButton(*gold->freegold, "Vote", "Vote: +1500", ui::Centred({0.0f, -20.0f}, kControlSize),
                        gold, "Vote");

    // The one-time gift, at the right of the centre column, shown on the first visit only.
    GameObject& notice = ui::Box(menu, "GiftNotice", ui::Centred({560.0f, 0.0f}, {520.0f, 340.0f}));
    notice.AddComponent<classic::ShowOneTime>()->UniqueId = "WarningGift";
    auto* gift = notice.AddComponent<classic::WarningGift>();
    gift->GiftPrice = kWarningGiftGold;
    ui::Label(notice, "Message", "A gift for you: 1500 gold", ui::Centred({0.0f, 100.0f}, {480.0f, 60.0f}));
    engine::Button& take = ui::CaptionedButton(notice, "Gift", "Take it",
                                               ui::Centred({0.0f, -10.0f}, kControlSize), gift, "Gift");
    take.onClick.Bind(gold, "ShowVideoAds");
    ui::HideOnClick(take, notice);
    ui::HideOnClick(ui::CaptionedButton(notice, "Close", "Later", ui::Centred({0.0f, -120.0f}, kControlSize)),
                    notice);

    parts.exit = &ui::CaptionedButton(menu, "Exit", "Exit", ui::Centred({700.0f, 470.0f}, {160.0f, 90.0f}));
    ui::ShowOnClick(quiz, BuildClassicQuiz(menu, garage, *gold));
    return parts;
}

GameObject& BuildShop(GameObject& canvas, classic::MainPanel& panel) {
    GameObject& shop = ui::Cover(canvas, "Shop", false);
    ui::Label(shop, "Title", "Shop", ui::Centred({0.0f, 470.0f}, kTextSize));
    ui::CaptionedButton(shop, "Back", "Back", ui::Centred(kBackAt, kBackSize), &panel, "shop_menu");
    const std::pair<const char*, const char*> grants[] = {{"RemoveAds", "removeAD"},
                                                          {"UnlockAllLevels", "UnlOckallLevel"},
                                                          {"UnlockAllCars", "UnlockAllCars"},
                                                          {"UnlockEverything", "UnlockEverthing"}};
    const char* captions[] = {"Remove ads", "Unlock all levels", "Unlock all cars", "Unlock everything"};
    float y = 220.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        ui::CaptionedButton(shop, grants[i].first, captions[i], ui::Centred({0.0f, y}, {420.0f, 100.0f}),
                            &panel, grants[i].second);
        y -= 140.0f;
    }
    return shop;
}

GameObject& BuildExit(GameObject& canvas, classic::MainPanel& panel) {
    GameObject& exit = ui::Cover(canvas, "ExitPanel", false);
    ui::Label(exit, "Question", "Leave the game?", ui::Centred({0.0f, 120.0f}, kTextSize));
    ui::CaptionedButton(exit, "Yes", "Yes", ui::Centred({-160.0f, -60.0f}, kControlSize), &panel, "yes");
    ui::CaptionedButton(exit, "No", "No", ui::Centred({160.0f, -60.0f}, kControlSize), &panel, "no");
    return exit;
}

}  // namespace

void BuildClassicMenus(GameObject& canvas, const ClassicLevelGrid& grid, classic::LevelOpen& modes) {
    engine::Scene& scene = *canvas.scene();
    classic::Menu& camera = BuildMainCamera(scene);

    // The garage starts before the menu controller hides it, so the store's migration and the shown
    // vehicle are ready when the menu opens.
    classic::Marketing& garage = BuildClassicGarage(canvas);
    auto* menu = canvas.AddComponent<classic::MenuController>();
    menu->menu = &camera;
    menu->menuOpenTime = kMenuOpenTime;
    menu->menuReturnTime = kMenuReturnTime;
    menu->garajOpenTime = kGarajOpenTime;
    menu->levelOpenTime = kLevelOpenTime;
    menu->garajMenu = garage.gameObject();
    menu->levelMenu = grid.levelMenu;

    MainMenuParts main = BuildMainMenu(canvas, modes, garage);
    menu->mainMenu = main.menu;
    menu->ses = main.ses;
    main.play->onClick.Bind(menu, "OpenLevelMenu");
    main.garage->onClick.Bind(menu, "OpenGarajMenu");
    main.ses->GetComponent<engine::Button>()->onClick.Bind(menu, "ToogleMute");

    LevelMenuParts levels = WireLevelMenu(canvas, grid, garage, *main.gold);
    levels.back->onClick.Bind(menu, "ReturnMainMenu");
    engine::Button& home = ui::CaptionedButton(*garage.gameObject(), "Return", "Menu",
                                               ui::Centred(kBackAt, kBackSize), main.gold, "ShowVideoAds");
    home.onClick.Bind(menu, "ReturnMainMenu");

    main.panel->settings = &BuildClassicSettings(canvas, *main.panel, *main.ses);
    main.panel->shop = &BuildShop(canvas, *main.panel);
    main.panel->exit = &BuildExit(canvas, *main.panel);
    ui::ShowOnClick(*main.exit, *main.panel->exit);

    auto* menuCanvas = canvas.GetComponent<engine::Canvas>();
    menu->firstScreen = &BuildFirstScreen(scene, *menuCanvas);
    // Placed disabled: the first-run screen, or the menu's own start after it, brings it up.
    menuCanvas->SetEnabled(false);
}

}  // namespace content
