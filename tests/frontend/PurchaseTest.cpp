// The purchase stand-in, the routing of completed purchases and the grants with or without a menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Transcript.h"
#include "engine/ui/Button.h"
#include "frontend/InAppScript.h"
#include "frontend/MenuManager.h"
#include "parking/GameManager.h"
#include "sdk/purchase/IAPButton.h"
#include "sdk/purchase/PurchaseStore.h"
#include "services/AdPurchaseStatus.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using engine::PlayerPrefs;
using frontend::InAppScript;
using frontend::MenuManager;
using sdk::PurchaseStore;

// Car keys are numbered from 1, and only a stored 1 counts as owned. A key that was not written
// reads as 0 and adds nothing.
int OwnedCars() {
    int owned = 0;
    for (int n = 1; n <= 6; ++n) owned += PlayerPrefs::GetInt(Keys::BoughtCar(n)) == 1 ? 1 : 0;
    return owned;
}

// Keeps the store's lines in the order they were captured, so comparing the whole list checks the
// sequence and also that nothing extra was logged.
std::vector<std::string> Purchases() {
    std::vector<std::string> lines;
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == "purchase") lines.push_back(line.detail);
    return lines;
}

class PurchaseTest : public FrontendTest {
protected:
    // Returns void because the fatal gtest assertions inside it need a function without a result.
    // The results are handed over through the members menu and router instead.
    void OpenMenuWithServices() {
        RegisterScenes();
        StartServices();
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        router = engine::FindObjectOfType<InAppScript>();
        ASSERT_NE(router, nullptr);
        // Comes last, so that what was recorded while the services and the menu started does not
        // show up in the lists the tests compare.
        ForgetSoFar();
    }
    MenuManager* menu = nullptr;
    InAppScript* router = nullptr;
};

TEST_F(PurchaseTest, TheMenuGrantsEachProduct) {
    OpenMenuWithServices();
    router->RemoveAdsIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAdsPurchased), 1);
    EXPECT_FALSE(AdPurchaseStatus::isAdsAvailable());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::removeads), 0) << "the classic flag is another key";

    // The car is put on show before the grant, so the purchase has to refresh a display that
    // already exists, not just write the keys.
    menu->EnableCar(3);
    router->UnlockCarsIAP_Success();
    EXPECT_EQ(OwnedCars(), 6);
    EXPECT_FALSE(Object("buyBtn").activeSelf()) << "the car on show is shown owned";

    router->UnlockLevelsIAP_Success();
    // The stored number is one below the button count: 29 - 1 = 28, and with 28 stored the button
    // named 29 must be open.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 28) << "the menu's 29 level buttons, less one";
    EXPECT_TRUE(
        Object("MenuCanvas/Menu/LevelPanel/levelBtns/29").GetComponent<engine::Button>()->interactable);
    // One event for each purchase, in the order of the calls above. The comparison is exact, so a
    // grant that reported twice would fail here.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"remove_ads_success", "unlock_cars_success", "unlock_lvl_success"}));
}

TEST_F(PurchaseTest, BuyingEverythingGrantsAllThreeAndEndsTheOffers) {
    OpenMenuWithServices();
    router->BuyAllIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAllInAppPurchased), 1);
    // The event for the whole bundle comes first, then each of the three grants raises its own
    // event, as if it had been bought singly.
    EXPECT_EQ(Events(), (std::vector<std::string>{"buy_all_success", "remove_ads_success",
                                                  "unlock_cars_success", "unlock_lvl_success"}));
    menu->OpenunlockAllCars();
    EXPECT_FALSE(Active("LevelUnlockEveryThing"));
}

TEST_F(PurchaseTest, ThePurchaseButtonRunsTheStoreSheetAndTheGrantFollowsTheAnswer) {
    OpenMenuWithServices();
    ASSERT_TRUE(Click("RemoveAdsButton"));
    // The request is logged within the click, while the approval line appears only after the sheet
    // has been up for sheetSeconds. The extra 0.1 s below carries the run safely past that moment.
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"remove_ads requested"}));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 0) << "nothing before the store answers";
    world.RunSeconds(PurchaseStore::sheetSeconds + 0.1f);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"remove_ads requested", "remove_ads approved"}));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);

    // Neither a cancelled nor a failed sheet may grant anything. A new purchase can start on each
    // pass because the previous sheet has already run its time.
    for (const auto& [outcome, line] : {std::pair{sdk::StoreOutcome::Cancel, "unlock_all_cars cancelled"},
                                        std::pair{sdk::StoreOutcome::Fail, "unlock_all_cars failed"}}) {
        PurchaseStore::outcome = outcome;
        ASSERT_TRUE(Click("UnlockAllCarsButton"));
        world.RunSeconds(PurchaseStore::sheetSeconds + 0.1f);
        EXPECT_EQ(Purchases().back(), line);
        // The one owned car is the first, which the menu writes itself, so 1 here means that the
        // purchase added none.
        EXPECT_EQ(OwnedCars(), 1);
    }
}

TEST_F(PurchaseTest, TheStoreRefusesAnUnknownProductAndASecondSheet) {
    OpenMenuWithServices();
    std::vector<std::string> failures;
    auto failed = [&failures](const std::string& product, sdk::PurchaseFailureReason reason) {
        failures.push_back(product + " " + PurchaseStore::ReasonName(reason));
    };
    // The three calls depend on their order. The unknown product is refused without occupying the
    // sheet, so remove_ads can open it, and unlock_all_levels is then refused because that sheet
    // is still pending.
    PurchaseStore::Purchase("gold_pack", nullptr, failed);
    PurchaseStore::Purchase(PurchaseStore::kRemoveAds, nullptr, failed);
    PurchaseStore::Purchase(PurchaseStore::kUnlockAllLevels, nullptr, failed);
    // One second is enough for the pending sheet to close. It closes without a failure, which is
    // why remove_ads is missing from the list, and it closes before the vector captured by
    // reference goes out of scope.
    world.RunSeconds(1.0f);
    EXPECT_EQ(failures, (std::vector<std::string>{"gold_pack ProductUnavailable",
                                                  "unlock_all_levels ExistingPurchasePending"}));
    EXPECT_FALSE(PurchaseStore::IsPurchasing());
    EXPECT_EQ(PurchaseStore::ParseOutcome("cancel"), sdk::StoreOutcome::Cancel);
    // A word that names no outcome gives an empty optional and is not mapped to some default
    // outcome.
    EXPECT_FALSE(PurchaseStore::ParseOutcome("maybe").has_value());
}

TEST_F(PurchaseTest, APurchaseInAParkingLevelIsGrantedByTheLevel) {
    RegisterScenes(/*realParkingScene=*/true);
    StartServices();
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    engine::SceneManager::LoadSceneNow("Gameplay_Factory");
    world.Frame();
    // These two checks fix the route under test: with no menu controller and a live level
    // controller, the router has to hand the purchase to the level.
    ASSERT_FALSE(MenuManager::instance) << "the menu's controller went with its scene";
    ASSERT_TRUE(parking::GameManager::Instance);
    ForgetSoFar();
    auto* router = world.scene().CreateObject("InAppScript").AddComponent<InAppScript>();
    router->BuyAllIAP_Success();
    // The iap_ names are the level's own events. The menu's route reports the same purchase as
    // buy_all_success and so on, so the names show who made the grant.
    EXPECT_EQ(Events(), (std::vector<std::string>{"iap_buy_all", "iap_remove_ads", "iap_unlock_cars",
                                                  "iap_unlock_levels"}));
    // The level stores 29, where the menu's and the router's own grants store 28.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 29);
}

TEST_F(PurchaseTest, ALevelLeftBehindGrantsNothingMoreAndTheRouterWritesThePurchase) {
    RegisterScenes(/*realParkingScene=*/true);
    AddEmptyScene("FreeMode");
    StartServices();
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    engine::SceneManager::LoadSceneNow("Gameplay_Factory");
    world.Frame();
    ASSERT_TRUE(parking::GameManager::Instance);
    // Leaving the level must clear its static Instance. If it stayed set, the router would still
    // pass purchases to a controller whose scene is gone.
    engine::SceneManager::LoadSceneNow("FreeMode");
    world.Frame();
    ASSERT_FALSE(parking::GameManager::Instance) << "the level's controller went with its scene";
    ForgetSoFar();
    auto* router = world.scene().CreateObject("InAppScript").AddComponent<InAppScript>();
    router->RemoveAdsIAP_Success();
    router->UnlockLevelsIAP_Success();
    // Event names without the iap_ prefix show that the level took no part.
    EXPECT_EQ(Events(), (std::vector<std::string>{"remove_ads_success", "unlock_lvl_success"}));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 28) << "the router's grant, not the level's 29";
}

TEST_F(PurchaseTest, APurchaseWithNeitherAMenuNorALevelIsWrittenDirectly) {
    RegisterScenes();
    StartServices();
    engine::SceneManager::LoadSceneNow("Gameplay_Factory");  // the stand-in: no level controller in it
    world.Frame();
    ASSERT_FALSE(MenuManager::instance);
    ASSERT_FALSE(parking::GameManager::Instance);
    ForgetSoFar();
    auto* router = world.scene().CreateObject("InAppScript").AddComponent<InAppScript>();
    router->RemoveAdsIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAdsPurchased), 1);
    router->UnlockCarsIAP_Success();
    EXPECT_EQ(OwnedCars(), 5) << "cars 2 to 6; the first is written by the menu";
    router->UnlockLevelsIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 28) << "the shipped 29 level buttons, less one";
    // The bundle repeats grants that were already made one by one. They are reported again and not
    // skipped, which the event count below relies on.
    router->BuyAllIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAllInAppPurchased), 1);
    EXPECT_EQ(Events().front(), "remove_ads_success");
    // Three single grants give 3 events; the bundle adds its own and three more, so 3 + 4 = 7.
    EXPECT_EQ(Events().size(), 7u);
}

TEST_F(PurchaseTest, APurchaseThatOutlivesItsButtonGoesToAnotherButtonOfItsProduct) {
    OpenMenuWithServices();
    ASSERT_TRUE(Click("UnlockAllLevelsButton"));
    // The button that was pressed is gone with the old menu. The approval must reach the button of
    // the same product in the new menu, or a purchase the player completed would be lost.
    OpenMenu();  // the menu is reloaded while the store sheet is up
    world.RunSeconds(PurchaseStore::sheetSeconds + 0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 28);

    // With no button of the product live, the store keeps it for the next one that starts.
    ASSERT_TRUE(Click("UnlockAllCarsButton"));
    engine::SceneManager::LoadSceneNow("Gameplay_Factory");
    world.RunSeconds(PurchaseStore::sheetSeconds + 0.1f);
    // Still only the menu's own first car: the sheet has closed, but no button was there to
    // receive the approval.
    EXPECT_EQ(OwnedCars(), 1);
    OpenMenu();
    // Opening the menu is enough to deliver the held purchase. No further press or store sheet is
    // needed.
    EXPECT_EQ(OwnedCars(), 6);
}

}  // namespace
