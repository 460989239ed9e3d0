/*
 * Drives the classic garage panel, `Marketing`, from its first frame through browsing, previewing,
 * buying and selecting vehicles, paints and textures. A test stores balances and owned items in
 * `Database`, opens the garage, then calls its methods or clicks its buttons and reads back both
 * the panel and the store. State set before the garage opens is what its start reads, so the tests
 * of stored selections and version migration prepare the store first. Vehicles are addressed by
 * catalogue index, 0 for "golf" up to 9 for "mustang", and a purchase has to change the balance,
 * the owned list and the current selection together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/data/CarIsSpecial.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "content/classic/ClassicGarageContent.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::Marketing;
using engine::PlayerPrefs;
using testing_support::TestWorld;

namespace {

// The garage as the classic menu holds it, with the real vehicle templates.
class MarketingTest : public ::testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's body, so both
    // registrations run while `world` exists. The second one matters because two tests overwrite a
    // real vehicle template under its own name, and later tests look that name up again.
    MarketingTest() { content::RegisterClassicGarageContent(); }
    ~MarketingTest() override { content::RegisterClassicGarageContent(); }  // drop test-only templates

    // The one frame lets the garage start, so a test that wants to influence the start has to fill
    // the store before calling this. A second call puts a new garage into `garage`, while
    // references returned earlier still point to the old one.
    Marketing& Open() {
        garage = &content::BuildClassicGarage(world.Create("Canvas"));
        world.Frame();
        return *garage;
    }
    // Steps forward until vehicle `index` is shown.
    void StepTo(int index) {
        while (garage->selectedBusIndex < index) garage->NextBus();
    }
    // Reads the object's own flag, not that of its parents, so a button can count as shown while
    // the panel around it is hidden.
    static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
    std::string Price() const { return garage->PriceText->text; }
    // Looks at the box around the price text, because an empty text and a hidden box are different
    // outcomes.
    bool PriceBoxShown() const {
        return garage->PriceText->transform()->parent()->gameObject()->activeSelf();
    }
    // An instance carries its template's name plus "(Clone)". The null check covers a platform
    // without a model, which is the expected state when a template yields nothing.
    std::string ShownModel() const { return garage->bus ? garage->bus->name : "(none)"; }

    TestWorld world;
    Marketing* garage = nullptr;
};

// With nothing stored, vehicle 0 counts as owned, so the garage offers Select in place of Buy and
// hides the price box as a whole.
TEST_F(MarketingTest, FirstStartShowsTheOwnedFirstVehicleOnThePlatform) {
    Marketing& g = Open();
    EXPECT_EQ(g.selectedBusIndex, 0);
    EXPECT_EQ(ShownModel(), "golf(Clone)");
    EXPECT_EQ(g.bus->transform()->position(), g.Platform->position());
    EXPECT_TRUE(g.buyed);
    EXPECT_FALSE(Shown(g.previous));
    EXPECT_TRUE(Shown(g.SelectButton));
    EXPECT_FALSE(Shown(g.BuyButton));
    EXPECT_FALSE(PriceBoxShown());
    EXPECT_EQ(g.GoldText->text, "2,000");
    // The bars are matched by object name, so a speed bar has to be named exactly like its
    // vehicle, without "(Clone)".
    for (engine::Transform* bar : g.speedBars->children())
        EXPECT_EQ(bar->gameObject()->activeSelf(), bar->gameObject()->name == "golf");
    EXPECT_EQ(PlayerPrefs::GetString("Version"), engine::Application::version)
        << "no migration on a fresh store";
}

// Steps over both ends of the ten vehicles. An arrow disappears at its end, and calling the step
// method there anyway must leave the index and the model as they are.
TEST_F(MarketingTest, ArrowsFollowTheEndsOfTheCatalogue) {
    Marketing& g = Open();
    StepTo(8);
    EXPECT_TRUE(Shown(g.next));
    g.NextBus();
    EXPECT_EQ(g.selectedBusIndex, 9);
    EXPECT_FALSE(Shown(g.next));
    EXPECT_TRUE(Shown(g.previous));
    // `NextBus` stays at 9 here, so `StepTo` with a higher index would loop forever. An index
    // below the current one makes `StepTo` do nothing.
    g.NextBus();
    EXPECT_EQ(g.selectedBusIndex, 9);
    EXPECT_EQ(ShownModel(), "mustang(Clone)");

    while (g.selectedBusIndex > 1) g.BackBus();
    EXPECT_TRUE(Shown(g.previous) && Shown(g.next));
    g.BackBus();
    EXPECT_EQ(g.selectedBusIndex, 0);
    EXPECT_FALSE(Shown(g.previous));
    EXPECT_TRUE(Shown(g.next));
    g.BackBus();
    EXPECT_EQ(g.selectedBusIndex, 0);
}

// The same price field serves both currencies, so the icon and `isPearl` have to agree on which
// balance the purchase will use.
TEST_F(MarketingTest, APearlVehicleIsPricedAndSoldInPearls) {
    Marketing& g = Open();
    Database& db = Database::Instance();
    StepTo(5);  // "camaro", 250 pearls
    EXPECT_FALSE(g.buyed);
    EXPECT_EQ(Price(), "250");
    EXPECT_TRUE(g.isPearl());
    EXPECT_TRUE(Shown(g.PearlIcon));
    EXPECT_FALSE(Shown(g.GoldIcon));
    EXPECT_TRUE(Shown(g.BuyButton));
    EXPECT_FALSE(Shown(g.SelectButton));

    // With 200 of the 250 pearls needed, the purchase is refused as a whole: the notice appears,
    // and neither the balance nor the owned list moves.
    db.Pearl = 200;
    g.Buy();
    EXPECT_TRUE(Shown(g.nomoney));
    EXPECT_EQ(db.Pearl, 200);
    EXPECT_FALSE(db.CheckBus("camaro"));

    // A balance equal to the price is enough: 250 - 250 leaves 0. Gold stays at its starting 2000,
    // which shows that the pearl price is not taken from the other balance. Buying also selects
    // the vehicle.
    db.Pearl = 250;
    g.Buy();
    EXPECT_EQ(db.Pearl, 0);
    EXPECT_EQ(db.Gold, 2000);
    EXPECT_TRUE(db.CheckBus("camaro"));
    EXPECT_EQ(db.CurrentBus, 5);
    EXPECT_TRUE(g.buyed);
    EXPECT_TRUE(Shown(g.SelectButton));
}

// Runs the same paint purchase under two cultures, since the thousands separator in the price
// follows the current one. The "$" ending marks a material's price; a vehicle's price is shown
// without it.
TEST_F(MarketingTest, APaintOfAnOwnedVehicleIsSoldForGoldAndSelected) {
    for (auto [culture, text] :
         {std::pair{&engine::CultureInfo::EnUS(), "8,000$"}, {&engine::CultureInfo::DeDE(), "8.000$"}}) {
        // The second pass expects the paint to be unowned again, so the store has to start afresh
        // for each culture. The culture, the owned vehicle and the gold are therefore set after
        // this line.
        TestWorld fresh;
        engine::CultureInfo::SetCurrentCulture(*culture);
        Database& db = Database::Instance();
        // Paints are sold for owned vehicles, so "mustang" has to be in the store before the
        // garage shows it.
        db.addBus("mustang");
        db.Gold = 10000;
        Marketing& g = Open();
        StepTo(9);
        g.ShowColors();
        g.SelectColor(2);
        EXPECT_EQ(Price(), text);
        EXPECT_FALSE(g.isPearl());
        EXPECT_TRUE(Shown(g.GoldIcon));
        EXPECT_FALSE(g.materialBuyed);

        // Goes through the method's name as a string, so renaming `Buy` would break this call at
        // run time and not at compile time.
        g.CallByName("Buy");
        EXPECT_EQ(db.Gold, 2000);
        // The key carries vehicle 9 and material 2, with 0 between them for this paint purchase.
        // Players' purchases are found by such keys, so a change of the format would lose them.
        EXPECT_EQ(PlayerPrefs::GetInt("BusMaterial9-0-2"), 1);
        EXPECT_EQ(db.CurrentBus, 9);
        EXPECT_EQ(db.CurrentBusMaterialIndex, 2);
        EXPECT_FALSE(db.CurrentBusMaterialIsTexture);
        EXPECT_FALSE(Shown(g.MaterialPanel));
    }
}

TEST_F(MarketingTest, TexturePriceAndShortGold) {
    Database& db = Database::Instance();
    db.addBus("bmw");
    // One gold short of the 2,900 price, to check the boundary of the comparison from below.
    db.Gold = 2899;
    Marketing& g = Open();
    StepTo(3);  // sold for pearls, textured for gold
    g.SelectTexture(1);
    EXPECT_EQ(Price(), "2,900$");
    // The currency follows what is being sold, not the vehicle: this one costs pearls, its texture
    // costs gold.
    EXPECT_FALSE(g.isPearl());
    g.Buy();
    EXPECT_TRUE(Shown(g.nomoney));
    EXPECT_EQ(db.Gold, 2899);
    EXPECT_FALSE(db.IsBusMaterialInInventory(3, true, 1));
    g.Select();  // the shown texture is not owned
    // `Select` refuses an unowned texture even on an owned vehicle, so the stored vehicle remains
    // 0 and does not become 3.
    EXPECT_EQ(db.CurrentBus, 0);
}

// Guards against a paint's low price being charged for a whole vehicle. Both go through the same
// `Buy`, so an unowned vehicle must ignore any paint choice.
TEST_F(MarketingTest, AVehicleOnSaleIsNeverSoldAtAPaintsPrice) {
    Database& db = Database::Instance();
    db.Gold = 10000;
    Marketing& g = Open();
    StepTo(9);  // "mustang", 160,000 gold, not owned
    EXPECT_FALSE(Shown(g.ChangeColor));
    EXPECT_FALSE(Shown(g.ChangeTexture));
    // Reaching the paint choice anyway (a stale binding) changes neither the price nor the sale.
    g.CallByName("ShowColors");
    g.CallByName("SelectColor", 2);
    EXPECT_EQ(Price(), "160,000");
    EXPECT_FALSE(Shown(g.MaterialPanel));
    // The 10,000 gold would cover 8,000 but not 160,000. The refusal therefore proves that the
    // sale works out the price itself and does not trust this field.
    g.price = 8000.0f;  // whatever the screen last showed
    g.Buy();
    EXPECT_TRUE(Shown(g.nomoney));
    EXPECT_EQ(db.Gold, 10000);
    EXPECT_FALSE(db.CheckBus("mustang"));

    db.Gold = 160000;
    g.Buy();
    EXPECT_EQ(db.Gold, 0);
    EXPECT_TRUE(db.CheckBus("mustang"));
}

TEST_F(MarketingTest, AVehicleMarkedSpecialIsShownButNotSold) {
    // Replaces the real template with one whose root carries the `CarIsSpecial` component, so the
    // mark comes from the model and not from the catalogue. It has to happen before vehicle 2 is
    // shown.
    engine::Resources::Register(engine::Prefab(
        "audi sedan", [](engine::GameObject& root) { root.AddComponent<classic::CarIsSpecial>(); }));
    Database& db = Database::Instance();
    // The same amount buys "audi sedan" in another test, so lack of gold cannot be the reason why
    // nothing is sold here.
    db.Gold = 100000;
    Marketing& g = Open();
    StepTo(2);
    EXPECT_TRUE(Shown(g.SpecialCarText));
    EXPECT_EQ(Price(), "");
    EXPECT_FALSE(Shown(g.GoldIcon));
    EXPECT_FALSE(Shown(g.PearlIcon));
    EXPECT_FALSE(Shown(g.BuyButton));
    g.Buy();
    EXPECT_EQ(db.Gold, 100000);
    EXPECT_FALSE(db.CheckBus("audi sedan"));
    g.NextBus();
    EXPECT_FALSE(Shown(g.SpecialCarText));
}

TEST_F(MarketingTest, TheMaterialPanelShowsTheChoicesOfTheShownVehicle) {
    Marketing& g = Open();
    g.CallByName("ShowTextures");
    EXPECT_FALSE(Shown(g.ChangeTexture));
    EXPECT_TRUE(Shown(g.MaterialPanel));
    EXPECT_FALSE(g.speedBars->gameObject()->activeSelf());
    // The panel has one child per vehicle, named like it, with "colors" and "textures" below.
    // Showing a choice means activating the right vehicle and then the right one of its two
    // groups.
    for (engine::Transform* vehicle : g.MaterialPanel->transform()->children()) {
        const bool golf = vehicle->gameObject()->name == "golf";
        EXPECT_EQ(vehicle->gameObject()->activeSelf(), golf) << vehicle->gameObject()->name;
        if (golf) {
            EXPECT_FALSE(vehicle->Find("colors")->gameObject()->activeSelf());
            EXPECT_TRUE(vehicle->Find("textures")->gameObject()->activeSelf());
        }
    }
    EXPECT_TRUE(world.Logged("textures- showing for golf"));
    g.Back();
    EXPECT_FALSE(Shown(g.MaterialPanel));
    EXPECT_TRUE(g.speedBars->gameObject()->activeSelf());
}

TEST_F(MarketingTest, BackReturnsToTheStoredSelection) {
    Database& db = Database::Instance();
    db.addBus("dodge");
    db.CurrentBus = 7;
    db.CurrentBusMaterialIndex = 1;
    Marketing& g = Open();
    EXPECT_EQ(g.selectedBusIndex, 7);
    EXPECT_EQ(g.selectedMaterialIndex, 1);
    // Two steps back go from 7 to 5. Browsing changes what is shown, while the stored selection
    // stays at 7 until a valid `Select`, and that is what `Back` restores.
    g.BackBus();
    g.BackBus();
    g.Select();  // vehicle 5 is not owned
    EXPECT_EQ(db.CurrentBus, 7);
    g.Back();
    EXPECT_EQ(g.selectedBusIndex, 7);
    EXPECT_EQ(ShownModel(), "dodge(Clone)");
}

TEST_F(MarketingTest, AStoredVehicleOutsideTheCatalogueShowsTheFirstOne) {
    Database::Instance();
    // Writes the raw key past the catalogue's last index, 9, as a damaged or foreign store might
    // hold it. The garage has to check the index before using it.
    PlayerPrefs::SetInt("CurrentBus", 42);
    Marketing& g = Open();
    EXPECT_EQ(g.selectedBusIndex, 0);
    EXPECT_EQ(ShownModel(), "golf(Clone)");
}

// The store is filled under version "1.0" and the garage opened under "1.1". The difference
// between the stored and the running version is what starts the migration.
TEST_F(MarketingTest, AStartOnANewVersionMigratesTheStore) {
    engine::Application::version = "1.0";
    Database& db = Database::Instance();
    db.Gold = 5000;
    db.Pearl = 3;
    db.addBus("dodge");
    db.addLevel("1");
    db.addLevel("2");
    db.fg_facebook = true;
    db.BuyBusMaterial(7, true, 0);
    engine::Application::version = "1.1";

    Marketing& g = Open();
    // Old balances are added to the starting ones: 5000 + 2000 gold gives 7000, and 3 + 10 pearls
    // gives 13. The owned lists likewise begin with the starting items, followed by those carried
    // over without duplicates.
    EXPECT_EQ(db.Gold, 7000);
    EXPECT_EQ(db.Pearl, 13);
    EXPECT_EQ(db.Busses.get(), (std::vector<std::string>{"golf", "subaru", "dodge"}));
    EXPECT_EQ(db.Levels.get(), (std::vector<std::string>{"FunMap1", "1", "2"}));
    // The gift flag is not carried over, unlike the purchased material checked next.
    EXPECT_FALSE(db.fg_facebook);
    EXPECT_TRUE(db.IsBusMaterialInInventory(7, true, 0));
    EXPECT_EQ(db.Version.get(), "1.1");
    EXPECT_EQ(g.GoldText->text, "7,000");

    // A second start on the same version carries nothing over again.
    g.gameObject()->transform()->parent()->gameObject()->SetActive(false);
    // The old canvas was switched off first, so the new garage starts alone on the migrated store.
    // A repeated migration would give 9000 gold.
    Open();
    EXPECT_EQ(db.Gold, 7000);
}

TEST_F(MarketingTest, TheGoldTextFollowsTheBalanceEveryThreeSeconds) {
    Marketing& g = Open();
    Database::Instance().Gold = 123456;
    // Stops just short of three seconds; the next 0.2 s brings the total to 3.1 and crosses the
    // refresh.
    world.RunSeconds(2.9f);
    EXPECT_EQ(g.GoldText->text, "2,000");
    world.RunSeconds(0.2f);
    EXPECT_EQ(g.GoldText->text, "123,456");
    Database::Instance().Gold = 5;
    // Refreshes at once without waiting for the timer. Amounts below ten are padded to two digits,
    // hence "05".
    g.UpdateGoldText();
    EXPECT_EQ(g.GoldText->text, "05");
}

TEST_F(MarketingTest, TheGaragesButtonsReachItByName) {
    Database::Instance().Gold = 5000;
    Marketing& g = Open();
    engine::Transform* panel = g.transform();
    // An `ASSERT` inside a lambda leaves the lambda and not the test, so after a missing button
    // the lines below still run.
    auto click = [&](const std::string& path) {
        engine::Transform* target = panel->Find(path);
        ASSERT_NE(target, nullptr) << path;
        EXPECT_TRUE(target->gameObject()->GetComponent<engine::Button>()->Click()) << path;
    };
    click("Next");
    EXPECT_EQ(g.selectedBusIndex, 1);
    click("ChangeColor");
    // The path names vehicle, group and choice. The button passes on index 3, and the paint costs
    // 1000, which takes the gold from 5000 to 4000.
    click("MaterialPanel/subaru/colors/Color3");
    EXPECT_EQ(g.selectedMaterialIndex, 3);
    click("Buy");
    EXPECT_EQ(Database::Instance().Gold, 4000);
    EXPECT_EQ(Database::Instance().CurrentBus, 1);
    EXPECT_EQ(Database::Instance().CurrentBusMaterialIndex, 3);
}

TEST_F(MarketingTest, AMissingModelTemplateLeavesThePlatformEmptyWithoutACrash) {
    // A template registered without a build function yields no model. Ownership does not depend on
    // the model, so "subaru" still counts as owned and stepping on has to work.
    engine::Resources::Register(engine::Prefab("subaru", nullptr));
    Marketing& g = Open();
    g.NextBus();
    EXPECT_EQ(ShownModel(), "(none)");
    EXPECT_TRUE(g.buyed);
    g.NextBus();
    EXPECT_EQ(ShownModel(), "audi sedan(Clone)");
}

}  // namespace

namespace {

// Showing a vehicle on sale hides the paint buttons. Each later route to an owned vehicle, by
// stepping back or by buying, has to bring them back.
TEST_F(MarketingTest, AnOwnedVehiclesPaintsComeBackAfterOneOnSaleWasShownOrBought) {
    Database& db = Database::Instance();
    db.Gold = 100000;
    Marketing& g = Open();
    StepTo(2);  // "audi sedan", on sale: no paints offered
    EXPECT_FALSE(Shown(g.ChangeColor));
    g.BackBus();  // "subaru", owned
    EXPECT_TRUE(Shown(g.ChangeColor));
    EXPECT_TRUE(Shown(g.ChangeTexture));

    g.NextBus();
    g.Buy();  // the vehicle on sale, bought and selected
    ASSERT_TRUE(db.CheckBus("audi sedan"));
    EXPECT_TRUE(Shown(g.ChangeColor));
    EXPECT_TRUE(Shown(g.ChangeTexture));
    g.ShowColors();
    g.SelectColor(1);
    // Buying the vehicle does not include its paints, so this one still shows a price.
    EXPECT_FALSE(g.materialBuyed);
    EXPECT_FALSE(Price().empty());
}

// After a purchase the panel has to allow the next one without being reopened. The paint and the
// texture are separate items, and the last one bought becomes the current material.
TEST_F(MarketingTest, TwoMaterialsAreBoughtInOneVisitThroughTheGaragesButtons) {
    Database& db = Database::Instance();
    db.Gold = 100000;
    Marketing& g = Open();
    auto press = [](const std::string& path) {
        engine::GameObject* object = engine::SceneManager::FindByNameOrPath("Canvas/" + path, true);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << path;
    };
    press("Garage/ChangeColor");
    press("Garage/MaterialPanel/golf/colors/Color1");
    EXPECT_TRUE(Shown(g.ChangeTexture)) << "a preview leaves the way to the textures open";
    press("Garage/Buy");
    ASSERT_TRUE(db.IsBusMaterialInInventory(0, false, 1));
    EXPECT_TRUE(Shown(g.ChangeColor));
    press("Garage/ChangeTexture");
    press("Garage/MaterialPanel/golf/textures/Texture2");
    press("Garage/Buy");
    EXPECT_TRUE(db.IsBusMaterialInInventory(0, true, 2));
    EXPECT_EQ(db.CurrentBusMaterialIndex, 2);
    EXPECT_TRUE(db.CurrentBusMaterialIsTexture);
}

TEST_F(MarketingTest, TheNotEnoughMoneyNoticeIsDismissedOrGoesWithTheVehicle) {
    Database& db = Database::Instance();
    // No gold at all guarantees that the purchase of unowned vehicle 2 fails and raises the
    // notice.
    db.Gold = 0;
    Marketing& g = Open();
    StepTo(2);
    g.Buy();
    ASSERT_TRUE(Shown(g.nomoney));
    engine::GameObject* ok = engine::SceneManager::FindByNameOrPath("Canvas/Garage/NoMoney/OkButton", true);
    ASSERT_NE(ok, nullptr);
    // Wide and tall enough for a finger to press.
    const auto rect = engine::RectTransform::ScreenRectOf(ok);
    EXPECT_GE(rect.width, 100.0f);
    EXPECT_GE(rect.height, 60.0f);
    ASSERT_TRUE(ok->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Shown(g.nomoney));
    // Fails a second time on purpose: dismissing must not suppress later notices, and stepping to
    // another vehicle has to close an open one.
    g.Buy();
    ASSERT_TRUE(Shown(g.nomoney));
    g.NextBus();
    EXPECT_FALSE(Shown(g.nomoney));
}

}  // namespace
