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
#include "content/classic/ClassicUi.h"
#include "content/frontend/Widgets.h"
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

namespace classic_menu {

namespace ui = classic_ui;

const engine::Vector2 kCentre{0.5f, 0.5f};

engine::Button& Control(engine::GameObject& parent, const std::string& name, const std::string& caption,
                        engine::MonoBehaviour* target, const std::string& method, engine::Vector2 offset,
                        engine::Arg arg, engine::Vector2 size) {
    engine::Button& button = ui::Tap(parent, name, target, method, kCentre, offset, std::move(arg), size);
    if (engine::Transform* text = button.transform()->Find("Text"))
        text->gameObject()->GetComponent<engine::Text>()->text = caption;
    return button;
}

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 offset,
                        engine::Vector2 size, bool active) {
    engine::GameObject& box = widgets::Panel(parent, name, active);
    ui::Place(box, kCentre, offset, size);
    return box;
}

engine::GameObject& Highlight(engine::GameObject& parent) {
    engine::GameObject& mark = parent.scene()->CreateObject("Highlight", &parent);
    mark.AddComponent<engine::Image>()->raycastTarget = false;
    ui::Stretch(mark);
    mark.SetActive(false);
    return mark;
}

}  // namespace classic_menu

namespace {

using classic::GameConfigs;
using engine::GameObject;
using engine::Vector2;
using namespace classic_menu;
namespace ui = classic_ui;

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
    GameObject& root = ui::Canvas(scene.CreateObject("FirstScreenCanvas"), 10);
    GameObject& screen = ui::Screen(root, "FirstScreen", false);
    auto* closer = screen.AddComponent<classic::FirstScreenController>();
    closer->mainCanvas = &menuCanvas;
    ui::Caption(screen, "Welcome", "Welcome to the classic parking game", kCentre, {0.0f, 150.0f},
                {1000.0f, 80.0f});
    ui::Caption(screen, "Hint", "Drive to the bus stops in order and park inside each one", kCentre,
                {0.0f, 50.0f}, {1200.0f, 60.0f});
    Control(screen, "Start", "Start", closer, "Close", {0.0f, -150.0f});
    return screen;
}

struct LevelMenuParts {
    classic::LevelMenuController* controller = nullptr;
    engine::Button* back = nullptr;  ///< bound to the menu once the MenuController exists
};

// The catalogue-driven opener of bought free maps, behind a loading panel of its own.
classic::LevelEngine& BuildFreeMapOpener(GameObject& canvas, GameObject& levelMenu) {
    GameObject& loading = ui::Screen(canvas, "FreeMapLoading", false);
    auto* script = loading.AddComponent<classic::LoadingScript>();
    engine::Image& bar = widgets::Picture(loading, "LoadingBar", true);
    bar.raycastTarget = false;
    ui::Place(*bar.gameObject(), kCentre, {0.0f, -200.0f}, {1000.0f, 40.0f});
    script->loadingBar = &bar;
    script->percent = &ui::Caption(loading, "Percent", "0", kCentre, {0.0f, -120.0f});
    GameObject& holder = levelMenu.scene()->CreateObject("LevelEngine", &levelMenu);
    auto* opener = holder.AddComponent<classic::LevelEngine>();
    opener->LoadingPanel = &loading;
    opener->loadingScript = script;
    return *opener;
}

LevelMenuParts WireLevelMenu(GameObject& canvas, const ClassicLevelGrid& grid, classic::Marketing& garage,
                             classic::PanelController& gold) {
    GameObject& menu = *grid.levelMenu;
    engine::Scene& scene = *menu.scene();
    auto* levels = menu.AddComponent<classic::LevelMenuController>();
    levels->marketing = &garage;
    levels->missions = grid.missions;
    levels->missions2 = grid.missions2;
    levels->missions3 = grid.missions3;
    levels->freemode = grid.freemode;
    // Each level button carries a small padlock of the menu's own in its corner, beside the button's.
    for (classic::LevelLock* lock : grid.locks) {
        GameObject& button = *lock->gameObject();
        GameObject& padlock = scene.CreateObject("Image", &button);
        padlock.AddComponent<engine::Image>()->raycastTarget = false;
        ui::Place(padlock, {1.0f, 1.0f}, {-18.0f, -18.0f}, {32.0f, 32.0f});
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
        Control(menu, tabs[i].first, captions[i], levels, tabs[i].second, {x, 470.0f}, {}, {260.0f, 80.0f});
        x += 300.0f;
    }
    // The bar under the grid: where the level played last lies in the first 50.
    GameObject& progress = scene.CreateObject("LevelScrollbar", &menu);
    ui::Place(progress, kCentre, {0.0f, -360.0f}, {1200.0f, 30.0f});
    auto* bar = progress.AddComponent<engine::Scrollbar>();
    bar->interactable = false;
    progress.AddComponent<classic::Slider_variation>()->StarterSlider = bar;

    LevelMenuParts parts;
    parts.controller = levels;
    parts.back = &Control(menu, "Back", "Back", &gold, "ShowVideoAds", kBackAt, {}, kBackSize);

    // The fun-map offer, shown while the last fun map is still locked; its notice sits beside it.
    GameObject& offer = scene.CreateObject("FunMapOffer", &menu);
    ui::Stretch(offer);
    auto* condition = offer.AddComponent<classic::IfHasLevel>();
    condition->hasNot = true;
    condition->level = "FunMap20";
    engine::Button& sell =
        Control(offer, "FunMapSeller", "Every fun map: " + std::to_string(kClassicFunMapPrice) + " gold",
                nullptr, "", {-200.0f, -450.0f}, {}, {560.0f, 90.0f});
    auto* seller = sell.gameObject()->AddComponent<classic::FunMapSeller>();
    seller->price = kClassicFunMapPrice;
    sell.onClick.Bind(seller, "Buy");
    GameObject& notice = Box(menu, "NoMoney", {400.0f, -450.0f}, {560.0f, 90.0f}, false);
    ui::Caption(notice, "Message", "Not enough gold", {0.0f, 0.5f}, {170.0f, 0.0f}, {320.0f, 60.0f});
    engine::Button& ok =
        ui::Tap(notice, "OK", nullptr, "", {1.0f, 0.5f}, {-80.0f, 0.0f}, {}, {130.0f, 70.0f});
    widgets::HideOnClick(ok, notice);
    seller->nomoney = &notice;

    // Over everything of the level menu. The catalogue has no free maps, so the free-map tab lists none;
    // the buying screen stays for them.
    GameObject& buying = ui::Screen(menu, "FreeMapBuyingScreen", false);
    levels->FreeMapBuyingScreen = &buying;
    levels->FreeMapPriceText =
        ui::Caption(buying, "FreeMapPriceText", "", kCentre, {0.0f, 100.0f}).gameObject();
    Control(buying, "Buy", "Buy", levels, "Buy", {-150.0f, -100.0f});
    Control(buying, "Close", "Close", levels, "CloseFreeMapBuyingScreen", {150.0f, -100.0f});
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
};

// A side panel of the main panel between its left bar and its centre column.
GameObject& SidePanel(GameObject& menu, const std::string& name) {
    return Box(menu, name, {-470.0f, 60.0f}, {400.0f, 460.0f}, false);
}

MainMenuParts BuildMainMenu(GameObject& canvas, classic::LevelOpen& modes, classic::Marketing& garage) {
    MainMenuParts parts;
    GameObject& menu = ui::Screen(canvas, "MainMenu");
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
        ui::Caption(menu, "GoldText", "", kCentre, {-740.0f, 470.0f}, {300.0f, 60.0f}).gameObject();
    ui::Caption(menu, "PearlText", "", kCentre, {-440.0f, 470.0f}, {200.0f, 60.0f})
        .gameObject()
        ->AddComponent<classic::PearlIndicator>();
    // The sound button shows one picture per state; no caption, since every child but "open" is the
    // sound-off picture.
    engine::Button& ses = widgets::PlainButton(menu, "ses");
    ui::Place(*ses.gameObject(), kCentre, {850.0f, 470.0f}, {110.0f, 90.0f});
    for (const char* look : {"open", "close"}) {
        GameObject& picture = menu.scene()->CreateObject(look, ses.gameObject());
        picture.AddComponent<engine::Image>()->raycastTarget = false;
        ui::Stretch(picture);
        if (std::string(look) == "close") picture.SetActive(false);
    }
    parts.ses = ses.gameObject();

    // Centre column: the three panels of the menu, the settings, the shop and the quiz.
    parts.play = &Control(menu, "Play", "Play", nullptr, "", {0.0f, 230.0f});
    parts.garage = &Control(menu, "Garage", "Garage", nullptr, "", {0.0f, 110.0f});
    Control(menu, "Settings", "Settings", panel, "setting_game", {0.0f, -10.0f});
    Control(menu, "Shop", "Shop", panel, "back_shop", {0.0f, -130.0f});
    engine::Button& quiz = Control(menu, "QuizButton", "Driving quiz", nullptr, "", {0.0f, -250.0f});

    // Left bar and its side panels.
    gold->options = &SidePanel(menu, "OptionsPanel");
    gold->aboutus = &SidePanel(menu, "AboutPanel");
    gold->freegold = &SidePanel(menu, "FreeGoldPanel");
    Control(menu, "Options", "Options", gold, "Options", {-820.0f, 230.0f}, {}, {200.0f, 90.0f});
    Control(menu, "About", "About", gold, "About", {-820.0f, 110.0f}, {}, {200.0f, 90.0f});
    Control(menu, "FreeGold", "Free gold", gold, "FreeGold", {-820.0f, -10.0f}, {}, {200.0f, 90.0f});
    Control(*gold->options, "RateUs", "Rate us", panel, "RateUs", {0.0f, 100.0f});
    Control(*gold->options, "MoreGames", "More games", panel, "MoreGames", {0.0f, -20.0f});
    ui::Caption(*gold->aboutus, "Credits", "Classic parking: drive, stop, park", kCentre, {0.0f, 60.0f},
                {380.0f, 200.0f});
    Control(*gold->freegold, "Like", "Like us: +1000", gold, "LikeFacebook", {0.0f, 100.0f});
    Control(*gold->freegold, "Vote", "Vote: +1500", gold, "Vote", {0.0f, -20.0f});

    // The one-time gift, at the right of the centre column, shown on the first visit only.
    GameObject& notice = Box(menu, "GiftNotice", {560.0f, 0.0f}, {520.0f, 340.0f});
    notice.AddComponent<classic::ShowOneTime>()->UniqueId = "WarningGift";
    auto* gift = notice.AddComponent<classic::WarningGift>();
    gift->GiftPrice = kWarningGiftGold;
    ui::Caption(notice, "Message", "A gift for you: 1500 gold", kCentre, {0.0f, 100.0f}, {480.0f, 60.0f});
    engine::Button& take = Control(notice, "Gift", "Take it", gift, "Gift", {0.0f, -10.0f});
    take.onClick.Bind(gold, "ShowVideoAds");
    widgets::HideOnClick(take, notice);
    widgets::HideOnClick(Control(notice, "Close", "Later", nullptr, "", {0.0f, -120.0f}), notice);

    Control(menu, "Exit", "Exit", nullptr, "", {700.0f, 470.0f}, {}, {160.0f, 90.0f});
    widgets::ShowOnClick(quiz, BuildClassicQuiz(menu, garage, *gold));
    return parts;
}

GameObject& BuildShop(GameObject& canvas, classic::MainPanel& panel) {
    GameObject& shop = ui::Screen(canvas, "Shop", false);
    ui::Caption(shop, "Title", "Shop", kCentre, {0.0f, 470.0f});
    Control(shop, "Back", "Back", &panel, "shop_menu", kBackAt, {}, kBackSize);
    const std::pair<const char*, const char*> grants[] = {{"RemoveAds", "removeAD"},
                                                          {"UnlockAllLevels", "UnlOckallLevel"},
                                                          {"UnlockAllCars", "UnlockAllCars"},
                                                          {"UnlockEverything", "UnlockEverthing"}};
    const char* captions[] = {"Remove ads", "Unlock all levels", "Unlock all cars", "Unlock everything"};
    float y = 220.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        Control(shop, grants[i].first, captions[i], &panel, grants[i].second, {0.0f, y}, {},
                {420.0f, 100.0f});
        y -= 140.0f;
    }
    return shop;
}

GameObject& BuildExit(GameObject& canvas, classic::MainPanel& panel) {
    GameObject& exit = ui::Screen(canvas, "ExitPanel", false);
    ui::Caption(exit, "Question", "Leave the game?", kCentre, {0.0f, 120.0f});
    Control(exit, "Yes", "Yes", &panel, "yes", {-160.0f, -60.0f});
    Control(exit, "No", "No", &panel, "no", {160.0f, -60.0f});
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
    engine::Button& home =
        Control(*garage.gameObject(), "Return", "Menu", main.gold, "ShowVideoAds", kBackAt, {}, kBackSize);
    home.onClick.Bind(menu, "ReturnMainMenu");

    main.panel->settings = &BuildClassicSettings(canvas, *main.panel, *main.ses);
    main.panel->shop = &BuildShop(canvas, *main.panel);
    main.panel->exit = &BuildExit(canvas, *main.panel);
    widgets::ShowOnClick(*main.menu->transform()->Find("Exit")->gameObject()->GetComponent<engine::Button>(),
                         *main.panel->exit);

    auto* menuCanvas = canvas.GetComponent<engine::Canvas>();
    menu->firstScreen = &BuildFirstScreen(scene, *menuCanvas);
    // Placed disabled: the first-run screen, or the menu's own start after it, brings it up.
    menuCanvas->SetEnabled(false);
}

}  // namespace content
