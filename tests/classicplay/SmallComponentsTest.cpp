// The run's indicators, the conditional components, the reward hooks and the catalogue-driven opener.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/play/ApplicationKit.h"
#include "classic/play/FirstLevel.h"
#include "classic/play/GameOverMenuController.h"
#include "classic/play/IfCarIs.h"
#include "classic/play/IfHasLevel.h"
#include "classic/play/IfLevelIs.h"
#include "classic/play/Korna.h"
#include "classic/play/LevelEngine.h"
#include "classic/play/LoadingScript.h"
#include "classic/play/RewardedForRealParking.h"
#include "classic/play/RewardedForSkipLevel.h"
#include "classic/play/Selection_Btn.h"
#include "classic/play/ShowChance.h"
#include "classic/play/ShowOneTime.h"
#include "classic/play/Slider_variation.h"
#include "classic/play/TimeIndicator.h"
#include "classic/play/WarningGift.h"
#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/classicplay/RunFixture.h"

using classic::Database;
using classic_tests::LevelSetup;
using classic_tests::RunFixture;
using engine::GameObject;
using engine::PlayerPrefs;
using testing_support::TestWorld;

namespace {

// An object with two children, switched off until the test switches it on.
GameObject& WithChildren(TestWorld& world, const std::string& name) {
    GameObject& holder = world.Create(name);
    // Several of the conditions act at the moment their object becomes active. Starting switched
    // off lets a test add the component and fill its fields first; otherwise the condition would
    // be judged on its default values.
    holder.SetActive(false);
    world.Create("A", &holder);
    world.Create("B", &holder);
    return holder;
}

// False means that at least one child is hidden, not that all are. A holder without children
// counts as shown.
bool ChildrenShown(const GameObject& holder) {
    bool all = true;
    for (engine::Transform* child : holder.transform()->children())
        all = all && child->gameObject()->activeSelf();
    return all;
}

TEST(ClassicIndicators, TheCountdownShowsMinutesAndPaddedSeconds) {
    // Fractions are cut off, not rounded: 75.9 becomes 75 whole seconds, which is one minute and
    // 15.
    EXPECT_EQ(classic::TimeIndicator::Format(75.9f), "1:15");
    EXPECT_EQ(classic::TimeIndicator::Format(9.5f), "0:09");
    EXPECT_EQ(classic::TimeIndicator::Format(600.0f), "10:00");
    // Held at 2147483647 seconds, which is 35791394 minutes and 7 seconds.
    EXPECT_EQ(classic::TimeIndicator::Format(1e20f), "35791394:07");  // held within the int range
}

TEST(ClassicIndicators, TheCountdownHidesWhenTimeIsOutAndRunsAgainFromTheLimitAContinueGives) {
    RunFixture f({.time = 3.0f});
    auto* clock = f.world.Make<classic::TimeIndicator>("TimeIndicator");
    clock->text = clock->gameObject()->AddComponent<engine::Text>();
    f.world.RunSeconds(1.05f);
    // After 1.05 s of the 3 s limit 1.95 s are left, shown as 1.
    EXPECT_EQ(clock->text->text, "0:01");
    f.world.RunSeconds(2.5f);
    ASSERT_TRUE(f.run->failed);
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    // Time spent on the lose screen must not be charged to the continue. If these 4 s counted, the
    // text below would be near 0:25 instead of 0:29.
    f.world.RunSeconds(4.0f);
    f.run->ResetGame();  // 30 s more, counted from the continue
    f.world.RunSeconds(1.0f);
    EXPECT_TRUE(clock->gameObject()->activeSelf());
    EXPECT_EQ(clock->text->text, "0:29");
    f.world.RunSeconds(10.0f);
    EXPECT_EQ(clock->text->text, "0:19");
    // That makes 31 s since the continue, past its 30 s, so the run is lost a second time and the
    // clock hides again.
    f.world.RunSeconds(20.0f);
    EXPECT_TRUE(f.run->failed);
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    // A won level counts no more.
    f.run->ResetGame();
    f.world.RunSeconds(1.0f);
    f.run->Win();
    // Longer than the whole continued limit, so a clock still counting would have had time to run
    // out. The checks want it hidden and its repeating call gone.
    f.world.RunSeconds(31.0f);
    EXPECT_FALSE(clock->gameObject()->activeSelf());
    EXPECT_FALSE(clock->IsInvoking("timer"));
}

TEST(ClassicIndicators, WithoutALimitOrARunTheCountdownStops) {
    RunFixture f;
    auto* clock = f.world.Make<classic::TimeIndicator>("TimeIndicator");
    f.world.RunSeconds(1.1f);
    EXPECT_FALSE(clock->gameObject()->activeSelf());

    // A world with no run at all: the clock must say so in the log and end its repeating call, not
    // go on looking for one.
    TestWorld alone;
    auto* lonely = alone.Make<classic::TimeIndicator>("TimeIndicator");
    alone.RunSeconds(3.0f);
    EXPECT_TRUE(alone.Logged("no run in the scene"));
    EXPECT_FALSE(lonely->IsInvoking("timer"));
}

TEST(ClassicIndicators, TheHornSoundsWhileHeld) {
    TestWorld world;
    GameObject& horn = world.Create("Korna");
    auto* sound = horn.AddComponent<engine::AudioSource>();
    sound->clip = engine::AudioClip::Make("horn", 1.0f);
    // Looping keeps the horn going for as long as it is held, however short the clip is.
    sound->loop = true;
    sound->playOnAwake = false;
    auto* korna = horn.AddComponent<classic::Korna>();
    world.Frame();
    engine::PointerEventData press;
    // Both checks follow their event without a frame between, so the handlers themselves have to
    // start and stop the sound.
    korna->OnPointerDown(press);
    EXPECT_TRUE(sound->isPlaying());
    korna->OnPointerUp(press);
    EXPECT_FALSE(sound->isPlaying());
}

TEST(ClassicIndicators, ConditionsShowTheirChildrenWhenTheyBecomeActive) {
    TestWorld world;
    // The whole table is judged against this state: level "7" is being played and level "3" has
    // been added as unlocked.
    PlayerPrefs::SetString("LoadingLevel", "7");
    Database::Instance().addLevel("3");
    struct Case {
        const char* what;
        // Sets up the component while the holder is still off, so its fields are filled before the
        // condition is judged.
        std::function<void(GameObject&)> add;
        bool shown;
    };
    const Case cases[] = {
        {"unlocked level", [](GameObject& o) { o.AddComponent<classic::IfHasLevel>()->level = "3"; }, true},
        {"locked level", [](GameObject& o) { o.AddComponent<classic::IfHasLevel>()->level = "4"; }, false},
        {"locked level, hasNot",
         [](GameObject& o) {
             auto* c = o.AddComponent<classic::IfHasLevel>();
             c->level = "4";
             c->hasNot = true;
         },
         true},
        {"level played", [](GameObject& o) { o.AddComponent<classic::IfLevelIs>()->level = "7"; }, true},
        {"other level", [](GameObject& o) { o.AddComponent<classic::IfLevelIs>()->level = "70"; }, false},
        {"other level, isNot",
         [](GameObject& o) {
             auto* c = o.AddComponent<classic::IfLevelIs>();
             // "70" begins with the played level's "7", so a comparison by prefix would wrongly
             // take it for the same level.
             c->level = "70";
             c->isNot = true;
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject& holder = WithChildren(world, c.what);
        c.add(holder);
        // The children are checked right after this, with no frame run, so the condition must
        // apply on activation.
        holder.SetActive(true);
        EXPECT_EQ(ChildrenShown(holder), c.shown) << c.what;
    }
}

TEST(ClassicIndicators, IfCarIsFollowsTheGarageEveryFrame) {
    TestWorld world;
    GameObject& garageObject = world.Create("Garage");
    // The garage object is never switched on. The rule only needs the selected index from its
    // component.
    garageObject.SetActive(false);
    auto* garage = garageObject.AddComponent<classic::Marketing>();
    GameObject& holder = WithChildren(world, "IfCarIs");
    auto* rule = holder.AddComponent<classic::IfCarIs>();
    rule->marketing = garage;
    rule->car = "bmw";
    holder.SetActive(true);
    world.Frame();
    EXPECT_FALSE(ChildrenShown(holder));
    // The index alone changes and the holder is not switched off and on, so the rule has to look
    // again on each frame.
    garage->selectedBusIndex = 3;
    world.Frame();
    EXPECT_TRUE(ChildrenShown(holder));
    // An index that belongs to no car hides the children again instead of keeping the last answer.
    garage->selectedBusIndex = 99;
    world.Frame();
    EXPECT_FALSE(ChildrenShown(holder));
}

TEST(ClassicIndicators, ShowOneTimeShowsOnlyTheFirstToStartForAnId) {
    TestWorld world;
    GameObject& first = world.Create("First");
    first.AddComponent<classic::ShowOneTime>()->UniqueId = "hint";
    GameObject& second = world.Create("Second");
    // The same id on purpose. Both objects start in the same frame, so the first one's mark must
    // be stored before the second looks for it.
    second.AddComponent<classic::ShowOneTime>()->UniqueId = "hint";
    world.Frame();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    // The key is a fixed prefix followed by the id, so the mark outlives the object and is shared
    // by every object with that id.
    EXPECT_EQ(PlayerPrefs::GetInt("1Time_Class_hint", 0), 1);
}

TEST(ClassicIndicators, ShowOneTimeCountsAsShownOnlyOnceItsCanvasIsUp) {
    TestWorld world;
    GameObject& root = world.Create("MenuCanvas");
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetEnabled(false);  // behind the first-run screen
    GameObject& notice = world.Create("Notice", &root);
    notice.AddComponent<classic::ShowOneTime>()->UniqueId = "gift";
    GameObject& twin = world.Create("Twin", &root);
    twin.AddComponent<classic::ShowOneTime>()->UniqueId = "gift";
    // While the canvas is off nothing is decided, however long it takes: the mark stays unset and
    // the notice stays active, so its single showing is not used up unseen.
    world.RunSeconds(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("1Time_Class_gift", 0), 0);
    EXPECT_TRUE(notice.activeSelf());
    canvas->SetEnabled(true);
    // One frame with the canvas on is enough to store the mark, keep the first object and hide its
    // twin.
    world.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("1Time_Class_gift", 0), 1);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_FALSE(twin.activeSelf());  // one of an id is ever shown
}

TEST(ClassicIndicators, TheWarningGiftSharesTheVoteFlag) {
    TestWorld world;
    auto* gift = world.Make<classic::WarningGift>("Gift");
    gift->GiftPrice = 500;
    gift->Gift();
    // The second call must pay nothing. From the starting 2000 gold the total is 2500 and not
    // 3000, because the first gift has set fg_vote.
    gift->Gift();
    EXPECT_EQ(Database::Instance().Gold, 2500);
    EXPECT_TRUE(Database::Instance().fg_vote);
}

TEST(ClassicIndicators, TheSettingsHighlightsFollowQualityAndControls) {
    TestWorld world;
    auto* selection = world.Make<classic::Selection_Btn>("Selection");
    for (std::size_t i = 0; i < 3; ++i) {
        // The objects are active when created, so the first frame has to switch two of each group
        // off as well as leave one on.
        selection->Graphics[i] = &world.Create("Graphics" + std::to_string(i));
        selection->Cnt_select[i] = &world.Create("Control" + std::to_string(i));
    }
    // Gives the index of the one active object, -1 if none is active and 9 if several are.
    // Comparing with an index therefore also checks that the rest are off.
    auto lit = [](const std::array<engine::Ref<GameObject>, 3>& group) {
        int on = -1;
        for (int i = 0; i < 3; ++i)
            if (group[static_cast<std::size_t>(i)]->activeSelf()) on = on < 0 ? i : 9;
        return on;
    };
    // The stored quality is not the index of its highlight: a value of 2 lights entry 1.
    PlayerPrefs::SetInt("QualityLevel", 2);
    sdk::VehicleSettings::Instance().SetMobileController(sdk::MobileController::SteeringWheel);
    world.Frame();
    EXPECT_EQ(lit(selection->Graphics), 1);
    EXPECT_EQ(lit(selection->Cnt_select), 1);
    PlayerPrefs::SetInt("QualityLevel", 3);  // not a choice of the screen: left as it was
    sdk::VehicleSettings::Instance().SetMobileController(sdk::MobileController::TouchScreen);
    world.Frame();
    // Both settings changed before the same frame. The quality highlight stays while the control
    // highlight moves, so an unknown quality must not stop the other group from updating.
    EXPECT_EQ(lit(selection->Graphics), 1);
    EXPECT_EQ(lit(selection->Cnt_select), 2);
}

TEST(ClassicIndicators, TheProgressBarTakesThePlayedLevelOverFifty) {
    TestWorld world;
    // Level 26 fills exactly half, so the bar counts the levels before the played one: 25 / 50 =
    // 0.5, where 26 / 50 would be 0.52.
    PlayerPrefs::SetString("LoadingLevel", "26");
    GameObject& holder = world.Create("Progress");
    // Kept off until StarterSlider is set, so the component does not become active without its
    // bar.
    holder.SetActive(false);
    auto* slider = holder.AddComponent<classic::Slider_variation>();
    slider->StarterSlider = world.Create("Bar", &holder).AddComponent<engine::Scrollbar>();
    holder.SetActive(true);
    world.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(slider->StarterSlider->value(), 0.5f);
}

TEST(ClassicIndicators, FirstLevelTintsItsImageWhite) {
    TestWorld world;
    GameObject& button = world.Create("Level1");
    auto* image = world.Create("Image", &button).AddComponent<engine::Image>();
    // Any colour but white will do; it makes the change visible.
    image->color = engine::Color::red();
    // Despite its name, color takes the button object. The image that gets tinted is on the
    // button's child.
    world.Make<classic::FirstLevel>("FirstLevel")->color = &button;
    world.Frame();
    EXPECT_EQ(image->color, engine::Color::white());
}

TEST(ClassicOffers, ShowChanceShowsNeverAtZeroAndAlwaysAtAHundred) {
    // These two chances do not depend on the draw, so the test can be exact without a seed. Twenty
    // holders each make a wrong comparison at either end more likely to show.
    for (const auto& [percent, shown] : {std::pair{0.0f, false}, std::pair{100.0f, true}}) {
        TestWorld world;
        for (int i = 0; i < 20; ++i) {
            GameObject& holder = WithChildren(world, "Offer" + std::to_string(i));
            holder.AddComponent<classic::ShowChance>()->chancePercent = percent;
            holder.SetActive(true);
            EXPECT_EQ(ChildrenShown(holder), shown) << percent;
        }
    }
}

TEST(ClassicOffers, TheHooksContinueThePayOrOnlyLog) {
    // With a single life, one hit is enough to lose the run.
    RunFixture f({.life = 1});
    f.world.RunSeconds(1.5f);
    f.Hit();
    auto* skipHooks = f.world.Make<classic::RewardedForSkipLevel>("Hooks");
    // e1 must leave the run lost and only write its log line; e5 is the hook that gives the
    // continue.
    skipHooks->CallByName("e1");
    EXPECT_TRUE(f.world.Logged("e1"));
    EXPECT_TRUE(f.run->failed);
    skipHooks->CallByName("e5");
    EXPECT_FALSE(f.run->failed);

    f.db().GoldRate = 2;
    f.db().PearlRate = 3;
    auto* payHooks = f.world.Make<classic::RewardedForRealParking>("Pay");
    payHooks->reward = 100;
    payHooks->rewardPearl = 2;
    // e7 likewise only logs, so the gold is still 2000 afterwards.
    payHooks->CallByName("e7");
    EXPECT_TRUE(f.world.Logged("e7"));
    EXPECT_EQ(f.db().Gold, 2000);
    // Each reward is multiplied by its own rate: 100 x 2 brings gold from 2000 to 2200, and 2 x 3
    // brings pearls from 10 to 16.
    payHooks->e5();
    EXPECT_EQ(f.db().Gold, 2200);
    EXPECT_EQ(f.db().Pearl, 16);

    // The continue above left the run going, so it is hit again before ShowGiven, which must leave
    // failed false.
    f.Hit();
    auto* kit = f.world.Make<classic::ApplicationKit>("Kit");
    kit->ShowGiven();
    EXPECT_FALSE(f.run->failed);
    kit->OpenURL("https://example.org/game");
    EXPECT_EQ(engine::Application::openedUrls.back(), "https://example.org/game");
    // An unknown scene name ends in a log line, and the test goes on in the same world.
    kit->LoadScene("no such scene");
    EXPECT_TRUE(f.world.Logged("no scene 'no such scene'"));
}

TEST(ClassicOffers, TheCatalogueOpenerDoesNothingWithItsEmptyTables) {
    TestWorld world;
    PlayerPrefs::SetString("LoadingLevel", "3");
    // Unlocked so that PlayAgain gets past the lock and is stopped by the catalogue instead.
    Database::Instance().addLevel("3");
    auto* loading = world.Make<classic::LoadingScript>("Loading");
    auto* opener = world.Make<classic::LevelEngine>("LevelEngine");
    opener->loadingScript = loading;
    auto& panel = world.Create("LoadingPanel");
    // Starts off, so a panel found active would mean that a load was begun.
    panel.SetActive(false);
    opener->LoadingPanel = &panel;
    auto* menu = world.Make<classic::GameOverMenuController>("GameOver");
    menu->levelEngine = opener;
    world.Frame();

    opener->OpenLevel(2);  // "2" is locked
    EXPECT_FALSE(panel.activeSelf());
    // Index 0, a negative one and 91 must not start a load either. No check follows each call: the
    // OnLoad and operation checks below cover them all, since nothing resets those fields in
    // between.
    for (int index : {0, 91, -5}) opener->OpenLevel(index);
    opener->OpenFreeMap(1);
    menu->PlayAgain();  // level "3" is open, but the catalogue lists no scene for it
    menu->NextLevel();
    EXPECT_FALSE(loading->OnLoad);
    EXPECT_EQ(loading->sceneLoadingOperation, nullptr);
    EXPECT_TRUE(world.Logged("the catalogue has no scene for index 3"));
    loading->FreeMapIndexSelect(1);
    EXPECT_FALSE(loading->OnLoad);

    // This id is not a plain number, so finding the next level has to cope with names as well.
    PlayerPrefs::SetString("LoadingLevel", "FunMap20");
    menu->NextLevel();  // the last level has no next
    EXPECT_FALSE(loading->OnLoad);
}

TEST(ClassicOffers, TheCatalogueLoaderHoldsAFullBarForSevenSeconds) {
    TestWorld world;
    auto* loading = world.Make<classic::LoadingScript>("Loading");
    loading->loadingBar = world.Create("Bar").AddComponent<engine::Image>();
    loading->percent = world.Create("Percent").AddComponent<engine::Text>();
    world.Frame();
    auto load = std::make_shared<engine::AsyncOperation>();
    // In Unity a load whose activation is held rests at 0.9, so this is a scene that is ready and
    // only waits to be let in.
    load->progress = 0.9f;
    load->allowSceneActivation = false;
    loading->sceneLoadingOperation = load;
    loading->OnLoad = true;
    // 6.9 s and then 7.1 s close in on the seven-second hold from both sides. Until it ends the
    // text stays at 99 and the scene is not let in.
    world.RunSeconds(6.9f);
    EXPECT_EQ(loading->percent->text, "99");
    EXPECT_FALSE(load->allowSceneActivation);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(load->allowSceneActivation);
}

}  // namespace
