/*
 * Covers the classic main menu's side functions: unlocks, control choice, links, coin rewards,
 * timed gifts, the pearl display and the sale of fun maps. The components act on the shared
 * `Database` and `PlayerPrefs`, so the tests judge them by stored values as well as by visible
 * panels. Several effects are delayed, and the tests step the world's clock to just before and
 * just after the moment. A `TestWorld` is created before the components and the store are touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/data/DBManager.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/FunMapSeller.h"
#include "classic/play/MainPanel.h"
#include "classic/play/PanelController.h"
#include "classic/play/PearlIndicator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::GameConfigs;
using engine::GameObject;
using engine::PlayerPrefs;
using testing_support::TestWorld;

namespace {

// Order matters, because the result is compared as a whole list. "FunMap1" leads since a fresh
// store already owns it, then come "1" to "70", then "FunMap2" to "FunMap20": 1 + 70 + 19 = 90
// entries without a duplicate.
std::vector<std::string> ExpectedLevelsAfterUnlockAll() {
    std::vector<std::string> levels = {"FunMap1"};
    for (int i = 1; i <= 70; ++i) levels.push_back(std::to_string(i));
    for (int i = 2; i <= 20; ++i) levels.push_back("FunMap" + std::to_string(i));
    return levels;
}

TEST(ClassicMainPanel, UnlockEverythingOnAFreshInstallWithAndWithoutAManager) {
    // Unlocking has to work with a `DBManager` in the scene and without one, and to give the same
    // lists both ways.
    for (bool withManager : {true, false}) {
        TestWorld world;
        if (withManager) world.Make<classic::DBManager>("DB");
        auto* panel = world.Make<classic::MainPanel>("MainPanel");
        world.Frame();
        ASSERT_EQ(classic::DBManager::instance.get() != nullptr, withManager);
        panel->UnlockEverthing();
        EXPECT_EQ(Database::Instance().Busses.get(), GameConfigs::Busses) << withManager;
        EXPECT_EQ(Database::Instance().Busses.get().front(), "golf");
        EXPECT_EQ(Database::Instance().Levels.get(), ExpectedLevelsAfterUnlockAll()) << withManager;
        EXPECT_EQ(PlayerPrefs::GetInt("removeads", 0), 1);
        // The full unlock leaves its own marker and not those of the two single grants, so the
        // three can be told apart later.
        EXPECT_EQ(PlayerPrefs::GetInt("UN_ALL", 0), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("UN_car"));
        EXPECT_FALSE(PlayerPrefs::HasKey("UN_level"));
    }
}

TEST(ClassicMainPanel, SingleGrantsWriteTheirMarkers) {
    TestWorld world;
    auto* panel = world.Make<classic::MainPanel>("MainPanel");
    world.Frame();
    panel->UnlOckallLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("UN_level", 0), 1);
    EXPECT_TRUE(Database::Instance().CheckLevel("70"));
    panel->UnlockAllCars();
    EXPECT_EQ(PlayerPrefs::GetInt("UN_car", 0), 1);
    for (const std::string& bus : GameConfigs::Busses) EXPECT_TRUE(Database::Instance().CheckBus(bus)) << bus;
    panel->removeAD();
    EXPECT_EQ(PlayerPrefs::GetInt("removeads", 0), 1);
    // Buying all the parts one by one does not add up to the marker of the full unlock.
    EXPECT_FALSE(PlayerPrefs::HasKey("UN_ALL"));
}

TEST(ClassicMainPanel, ControlChoiceLinksAndPanels) {
    TestWorld world;
    auto* panel = world.Make<classic::MainPanel>("MainPanel");
    panel->menu = &world.Create("menu");
    panel->settings = &world.Create("settings");
    panel->shop = &world.Create("shop");
    panel->exit = &world.Create("exit");
    // Ends in "id=" because `RateUs` appends the application's identifier to it. The publisher's
    // address is opened unchanged.
    panel->appDetailsAddress = "https://store.example.com/details?id=";
    panel->publisherAddress = "https://store.example.com/developer";
    world.Frame();

    panel->tilt_controller();
    EXPECT_EQ(sdk::VehicleSettings::Instance().mobileController, sdk::MobileController::Gyro);
    panel->stering_controller();
    EXPECT_EQ(sdk::VehicleSettings::Instance().mobileController, sdk::MobileController::SteeringWheel);
    panel->arrow_controller();
    // The arrow choice is checked by number, so its enumerator has to keep the value 0.
    EXPECT_EQ(static_cast<int>(sdk::VehicleSettings::Instance().mobileController), 0);

    panel->RateUs();
    panel->MoreGames();
    ASSERT_EQ(engine::Application::openedUrls.size(), 2u);
    EXPECT_EQ(engine::Application::openedUrls[0],
              "https://store.example.com/details?id=" + engine::Application::identifier);
    EXPECT_EQ(engine::Application::openedUrls[1], "https://store.example.com/developer");

    panel->setting_game();
    EXPECT_FALSE(panel->menu->activeSelf());
    EXPECT_TRUE(panel->settings->activeSelf());
    panel->Settings_cancel();
    EXPECT_TRUE(panel->menu->activeSelf());
    EXPECT_FALSE(panel->settings->activeSelf());
    // Despite their names, `back_shop` opens the shop and `shop_menu` closes it.
    panel->back_shop();
    EXPECT_TRUE(panel->shop->activeSelf());
    panel->shop_menu();
    EXPECT_FALSE(panel->shop->activeSelf());
    panel->no();
    EXPECT_FALSE(panel->exit->activeSelf());
    EXPECT_TRUE(panel->menu->activeSelf());
}

TEST(ClassicMainPanel, HiddenCoinRewardsClampAtTheIntRange) {
    TestWorld world;
    auto* panel = world.Make<classic::MainPanel>("MainPanel");
    world.Frame();
    // Just 47 below the largest int, so the reward has to stop at 2147483647. A plain signed
    // addition would overflow, which is undefined behaviour in C++. The second reward shows the
    // normal case, 5 + 100 = 105.
    PlayerPrefs::SetInt("Gold", 2147483600);
    EXPECT_TRUE(panel->CallByName("rewardOnGrage"));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 0), 2147483647);
    PlayerPrefs::SetInt("Gold", 5);
    panel->CallByName("reward100Coins");
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 0), 105);
}

class ClassicGiftPanelTest : public ::testing::Test {
protected:
    // The panels start hidden so that the first press opens one. `GoldText` is a plain object to
    // the controller, which means its `Text` component has to be attached before the frame that
    // starts it.
    ClassicGiftPanelTest() {
        panel = world.Make<classic::PanelController>("Panels");
        panel->options = &world.Create("options");
        panel->aboutus = &world.Create("aboutus");
        panel->freegold = &world.Create("freegold");
        for (GameObject* p : {panel->options, panel->aboutus, panel->freegold}) p->SetActive(false);
        panel->GoldText = &world.Create("GoldText");
        gold = panel->GoldText->AddComponent<engine::Text>();
        world.Frame();
    }
    TestWorld world;
    classic::PanelController* panel = nullptr;
    engine::Text* gold = nullptr;
};

// The same button toggles its own panel, and opening another closes the one before, so two of them
// are not open together.
TEST_F(ClassicGiftPanelTest, APanelButtonOpensItsPanelClosesItAgainAndSwitchesToAnother) {
    panel->Options();
    EXPECT_TRUE(panel->options->activeSelf());
    panel->Options();
    EXPECT_FALSE(panel->options->activeSelf());
    panel->Options();
    panel->About();
    EXPECT_FALSE(panel->options->activeSelf());
    EXPECT_TRUE(panel->aboutus->activeSelf());
    panel->FreeGold();
    EXPECT_TRUE(panel->freegold->activeSelf());
    EXPECT_FALSE(panel->aboutus->activeSelf());
    panel->CloseAll();
    EXPECT_FALSE(panel->freegold->activeSelf());
}

// The page opens at once, but the gold follows after ten seconds: nothing at 9.9 s, 1500 more at
// 10.1 s. The later waits of 10.5 s are long enough for a second payment to show up.
TEST_F(ClassicGiftPanelTest, EachGiftPaysOnceTenSecondsAfterItsPageAndVoteSharesItsFlag) {
    const int start = Database::Instance().Gold;
    panel->Vote();
    EXPECT_EQ(engine::Application::openedUrls.size(), 1u);
    world.RunSeconds(9.9f);
    EXPECT_EQ(Database::Instance().Gold, start);
    world.RunSeconds(0.2f);
    EXPECT_EQ(Database::Instance().Gold, start + 1500);
    EXPECT_EQ(gold->text, std::to_string(start + 1500));
    panel->Vote();
    world.RunSeconds(10.5f);
    EXPECT_EQ(Database::Instance().Gold, start + 1500) << "the vote gift paid twice";

    panel->LikeFacebook();
    world.RunSeconds(10.5f);
    // The second gift adds 1000 to the 1500 already paid. Its flag is separate from the vote's, so
    // one gift does not block the other.
    EXPECT_EQ(Database::Instance().Gold, start + 2500);
    panel->LikeFacebook();
    world.RunSeconds(10.5f);
    EXPECT_EQ(Database::Instance().Gold, start + 2500);
}

TEST_F(ClassicGiftPanelTest, AVoteAfterTheWarningGiftPaysNothingAndAPendingGiftDiesWithTheScene) {
    // The flag is shared, so a gift already taken elsewhere also uses up this one.
    Database::Instance().fg_vote = true;  // what the warning gift leaves
    const int start = Database::Instance().Gold;
    panel->Vote();
    world.RunSeconds(10.5f);
    EXPECT_EQ(Database::Instance().Gold, start);

    panel->LikeFacebook();
    world.RunSeconds(5.0f);
    // Changes the scene halfway through the wait. Together 5 + 6 seconds exceed the ten, so a
    // timer that outlived its scene would have paid by now.
    engine::SceneManager::CreateScene("Elsewhere");
    world.RunSeconds(6.0f);
    EXPECT_EQ(Database::Instance().Gold, start);
}

TEST_F(ClassicGiftPanelTest, GoldTextWaitsForAVideoRewardToLand) {
    // Brings the text in line with the balance first, so the later change can come just from the
    // reward.
    gold->text = std::to_string(Database::Instance().Gold.get());
    panel->ShowVideoAds();
    // With the balance unchanged the controller keeps waiting, for as many frames as it takes. The
    // first frame after the gold arrives updates the text and ends the wait.
    world.RunFrames(3);
    EXPECT_TRUE(panel->waitforUpdateGoldText);
    Database::Instance().Gold += 1234567;
    world.Frame();
    EXPECT_FALSE(panel->waitforUpdateGoldText);
    EXPECT_EQ(gold->text, std::to_string(Database::Instance().Gold.get())) << "no grouping in the gold text";
}

TEST(ClassicPearlIndicator, GroupsThousandsAndFollowsTheBalanceWithinASecond) {
    TestWorld world;
    auto& label = world.Create("Pearls");
    auto* text = label.AddComponent<engine::Text>();
    label.AddComponent<classic::PearlIndicator>();
    world.Frame();
    // A fresh store holds ten pearls, shown already after the first frame.
    EXPECT_EQ(text->text, "10");
    Database::Instance().Pearl = 12345;
    // Slightly more than a second, so that the refresh falls safely inside the wait. The last step
    // shows the padding to two digits, 3 as "03".
    world.RunSeconds(1.01f);
    EXPECT_EQ(text->text, "12,345");
    Database::Instance().Pearl = 3;
    world.RunSeconds(1.01f);
    EXPECT_EQ(text->text, "03");
}

// The seller offers all fun maps as one package. It compares the gold with its price, and a
// refusal leaves it on screen while a sale hides it.
TEST(ClassicFunMapSeller, PaysOnlyWithEnoughGoldAndNeverWhenNothingIsLeftToSell) {
    TestWorld world;
    auto* seller = world.Make<classic::FunMapSeller>("FunMapSeller");
    seller->price = 5000;
    seller->nomoney = &world.Create("nomoney");
    seller->nomoney->SetActive(false);
    world.Frame();
    Database& db = Database::Instance();

    // One gold short, then exactly enough: 4999 is refused untouched, and 5000 is accepted and
    // leaves 0.
    db.Gold = 4999;
    seller->Buy();
    EXPECT_TRUE(seller->nomoney->activeSelf());
    EXPECT_EQ(db.Gold, 4999);
    EXPECT_FALSE(db.CheckLevel("FunMap2"));
    EXPECT_TRUE(seller->gameObject()->activeSelf());

    db.Gold = 5000;
    seller->Buy();
    EXPECT_EQ(db.Gold, 0);
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(db.CheckLevel("FunMap" + std::to_string(i))) << i;
    EXPECT_FALSE(seller->gameObject()->activeSelf());

    // Shown again with every fun map open: it hides without taking the gold.
    seller->gameObject()->SetActive(true);
    // More than the price, so the unchanged balance is due to nothing being left to sell and not
    // to missing gold.
    db.Gold = 9000;
    seller->Buy();
    EXPECT_EQ(db.Gold, 9000);
    EXPECT_FALSE(seller->gameObject()->activeSelf());
}

}  // namespace
