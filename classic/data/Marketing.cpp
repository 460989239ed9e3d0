/*
 * Runs the vehicle showroom: it browses the catalogue, previews paints, takes payment and stores
 * the chosen vehicle. The selected index, material index and texture flag describe what is on
 * screen, while buyed and materialBuyed say whether that vehicle and that paint are owned; Buy and
 * Select decide by these two flags. Each show method first loads the model and then sets the
 * controls, since some controls depend on components of the loaded model. The stored choice
 * changes only in Select, so Back can drop a preview by loading it again.
 */
#include "classic/data/Marketing.h"

#include "classic/data/CarIsSpecial.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/data/MaterialLoader.h"
#include "common/SceneUi.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"

namespace classic {

using SceneUi::SetShown;
using SceneUi::SetText;

namespace {

constexpr const char* kBalancePattern = "{0:0,0}";

int LastBus() {
    return static_cast<int>(GameConfigs::Busses.size()) - 1;
}
bool IsBus(int index) {
    return index >= 0 && index <= LastBus();
}
// An index outside the catalogue gives the first vehicle's name instead of reading past the list.
// Callers that must refuse such an index test IsBus themselves.
const std::string& BusName(int index) {
    return GameConfigs::Busses[static_cast<std::size_t>(IsBus(index) ? index : 0)];
}

// The catalogue decides what a vehicle costs and in which currency, never whatever the screen showed last.
bool SoldForPearls(int index) {
    // The index is not checked here or in the two price functions below, so callers pass it
    // through IsBus first. A pearl price other than 0 selects pearls: index 3 costs 30 pearls,
    // index 0 costs 20000 gold.
    return GameConfigs::BusPearlPrices[static_cast<std::size_t>(index)] != 0;
}
float VehiclePrice(int index) {
    const auto i = static_cast<std::size_t>(index);
    return static_cast<float>(SoldForPearls(index) ? GameConfigs::BusPearlPrices[i]
                                                   : GameConfigs::BusPrices[i]);
}
// Paint is priced from the gold list even when the vehicle itself sells for pearls. For index 3
// the base is 29000, so a colour costs 1450 and a texture 2900.
float MaterialPrice(int index, bool texture) {
    const float rate = texture ? GameConfigs::texturePriceRate : GameConfigs::colorPriceRate;
    return rate * static_cast<float>(GameConfigs::BusPrices[static_cast<std::size_t>(index)]);
}

// Shows the one child named after the vehicle and hides its siblings; a name without a matching
// child leaves them all hidden.
void ShowBarsOf(engine::Transform* bars, const std::string& busName) {
    if (!engine::IsAlive(bars)) return;
    for (engine::Transform* child : bars->children())
        child->gameObject()->SetActive(child->gameObject()->name == busName);
}

}  // namespace

void Marketing::Methods(engine::MethodTable<Marketing>& m) {
    m.Add("NextBus", &Marketing::NextBus);
    m.Add("BackBus", &Marketing::BackBus);
    m.Add("Buy", &Marketing::Buy);
    m.Add("Select", &Marketing::Select);
    m.Add("Back", &Marketing::Back);
    m.Add("ShowColors", &Marketing::ShowColors);
    m.Add("ShowTextures", &Marketing::ShowTextures);
    m.Add("SelectColor", &Marketing::SelectColor);
    m.Add("SelectTexture", &Marketing::SelectTexture);
    m.Add("SetMode", &Marketing::SetMode);
    m.Add("UpdateGoldText", &Marketing::UpdateGoldText);
    m.Add("ShowAd", &Marketing::ShowAd);
}

// Falls back to the shared instance while Start has not yet filled the pointer, so handlers that
// run earlier still reach the store.
Database& Marketing::Db() {
    return db ? *db : Database::Instance();
}

// The optional reset and the migration come before LoadCurrentBus, which reads the stored
// selection. The repeating refresh then picks up gold changed elsewhere within about three
// seconds.
void Marketing::Start() {
    db = &Database::Instance();
    if (resetDB) db->Reset();
    if (db->Version.get() != engine::Application::version) db->Migrate();
    LoadCurrentBus();
    UpdateGoldText();
    InvokeRepeating("UpdateGoldText", 0.0f, 3.0f);
}

void Marketing::OnEnable() {
    if (selectedBusIndex == 0) SetShown(previous, false);
}

void Marketing::Update() {
    // Development keys: reload the shown model after editing its template.
    if (engine::Input::GetKeyDown("q") || engine::Input::GetKeyDown("w") || engine::Input::GetKeyDown("e"))
        LoadBus(selectedBusIndex, selectedMaterialIndex, selectedIsTexture);
}

// Exactly one of the two currency icons is requested here; ShowBus hides both afterwards for a
// special vehicle.
void Marketing::SetIsPearl(bool value) {
    isPearl_ = value;
    engine::Debug::Log(value ? "True" : "False");
    SetShown(GoldIcon, !value);
    SetShown(PearlIcon, value);
}

// Toggles the parent of the price text, so whatever else sits in that box disappears with it. A
// text without a parent is left alone.
void Marketing::ShowPriceBox(bool shown) {
    if (!engine::IsAlive(PriceText)) return;
    if (engine::Transform* box = PriceText->transform()->parent()) box->gameObject()->SetActive(shown);
}

// Asks the instantiated model, so LoadBus must have run for the current vehicle; with no model the
// answer is false.
bool Marketing::ModelTakesMaterials() const {
    return bus && bus->GetComponent<MaterialLoader>() != nullptr;
}
bool Marketing::ModelIsSpecial() const {
    return bus && bus->GetComponent<CarIsSpecial>() != nullptr;
}

// Goes through ShowMaterial2 because ShowBus would reset the stored paint to colour 0.
void Marketing::LoadCurrentBus() {
    Database& store = Db();
    selectedBusIndex = store.CurrentBus;
    selectedMaterialIndex = store.CurrentBusMaterialIndex;
    selectedIsTexture = store.CurrentBusMaterialIsTexture;
    ShowMaterial2(selectedBusIndex, selectedMaterialIndex, selectedIsTexture);
}

// The old model is destroyed before the index is checked, so a bad index leaves the platform
// empty. A missing resource also leaves bus null, but the stat bars are still updated for the
// name. The two material arguments have no effect here.
void Marketing::LoadBus(int index, int /*matIndex*/, bool /*isTexture*/) {
    if (bus) engine::Object::Destroy(bus.get());
    bus = nullptr;
    if (!IsBus(index)) {
        engine::Debug::LogError("The garage has no vehicle " + std::to_string(index) + ".");
        return;
    }
    const std::string& name = BusName(index);
    if (const engine::Prefab* model = engine::Resources::Load(name)) {
        if (engine::IsAlive(Platform))
            bus = model->Instantiate(Platform->position(), Platform->rotation());
        else
            bus = model->Instantiate();
    } else {
        engine::Debug::LogError("The vehicle model '" + name + "' is not among the resources.");
    }
    UpdateUI(name);
}

void Marketing::UpdateUI(const std::string& busName) {
    ShowBarsOf(speedBars, busName);
    ShowBarsOf(accBars, busName);
    ShowBarsOf(controlBars, busName);
}

void Marketing::ShowVehiclePrice(int index) {
    SetIsPearl(SoldForPearls(index));
    price = VehiclePrice(index);
    SetText(PriceText, engine::Format(kBalancePattern, price));
    ShowPriceBox(true);
}

// Call it after LoadBus: the paint buttons depend on the model now loaded.
void Marketing::ShowOwnedVehicleControls() {
    SetText(PriceText, "");
    ShowPriceBox(false);
    SetShown(SelectButton, true);
    SetShown(BuyButton, false);
    // An owned vehicle that takes paints offers them again, whatever was shown or bought before it.
    const bool paints = ModelTakesMaterials();
    SetShown(ChangeColor, paints);
    SetShown(ChangeTexture, paints);
}

// BuyButton is left to the caller, because ShowBus hides it for special vehicles and ShowMaterial2
// shows it.
void Marketing::ShowVehicleOnSaleControls(int index) {
    ShowVehiclePrice(index);
    SetShown(SelectButton, false);
    SetShown(ChangeColor, false);
    SetShown(ChangeTexture, false);
}

// Shows a vehicle with its default paint but does not set selectedBusIndex; callers move that
// first.
void Marketing::ShowBus(int index) {
    if (!IsBus(index)) return;
    LoadBus(index, 0, false);
    selectedMaterialIndex = 0;
    selectedIsTexture = false;
    buyed = Db().CheckBus(BusName(index));
    // Colour 0 counts as owned, so Buy treats the vehicle as the item on sale and Select needs no
    // paint purchase.
    materialBuyed = true;
    SetShown(SpecialCarText, false);
    // The notice belonged to the vehicle shown before.
    SetShown(nomoney, false);

    if (buyed) {
        SetIsPearl(false);
        ShowOwnedVehicleControls();
        return;
    }
    ShowVehicleOnSaleControls(index);
    // This must follow the on-sale controls, which have just shown a price and a currency icon
    // that a special vehicle must not display.
    if (ModelIsSpecial()) {
        SetShown(BuyButton, false);
        SetText(PriceText, "");
        SetShown(SpecialCarText, true);
        SetShown(GoldIcon, false);
        SetShown(PearlIcon, false);
    } else {
        SetShown(BuyButton, true);
    }
}

// Unlike ShowBus, it keeps the given paint and replaces an index outside the catalogue with 0, so
// a bad stored value still brings up a vehicle.
void Marketing::ShowMaterial2(int index, int matIndex, bool isTexture) {
    if (!IsBus(index)) index = 0;
    selectedBusIndex = index;
    selectedMaterialIndex = matIndex;
    selectedIsTexture = isTexture;
    LoadBus(index, matIndex, isTexture);
    buyed = Db().CheckBus(BusName(index));

    if (buyed) {
        ShowOwnedVehicleControls();
        return;
    }
    ShowVehicleOnSaleControls(index);
    SetShown(BuyButton, true);
}

// Previews one paint on a vehicle; the handlers that call it have already checked that the vehicle
// is owned. The inventory decides between offering Select and offering Buy.
void Marketing::ShowMaterial(int index, int matIndex, bool isTexture) {
    if (!IsBus(index)) return;
    selectedBusIndex = index;
    selectedMaterialIndex = matIndex;
    selectedIsTexture = isTexture;
    LoadBus(index, matIndex, isTexture);

    if (Db().IsBusMaterialInInventory(index, isTexture, matIndex)) {
        materialBuyed = true;
        SetShown(SelectButton, true);
        SetShown(BuyButton, false);
        SetText(PriceText, "");
        ShowPriceBox(false);
        return;
    }
    engine::Debug::Log(engine::ToText(GameConfigs::texturePriceRate));
    engine::Debug::Log(engine::ToText(GameConfigs::colorPriceRate));
    // Paint is paid in gold, so the icon is switched back even for a vehicle priced in pearls.
    SetIsPearl(false);
    price = MaterialPrice(index, isTexture);
    SetText(PriceText, engine::Format(kBalancePattern, price) + "$");
    ShowPriceBox(true);
    // This flag sends Buy to its paint branch and makes Select refuse until the paint is owned.
    materialBuyed = false;
    SetShown(SelectButton, false);
    SetShown(BuyButton, true);
    SetShown(ChangeColor, false);
    SetShown(ChangeTexture, false);
}

// Works on two levels: children of the panel are named after vehicles, and their children after
// the kind of choice, "colors" or "textures". The stat bars are hidden while the panel is open,
// and HideMaterialPanel brings them back.
void Marketing::ShowMaterialPanel(const std::string& name) {
    if (!buyed) return;  // no paint is offered for a vehicle on sale
    SetShown(speedBars, false);
    SetShown(accBars, false);
    SetShown(controlBars, false);
    SetShown(MaterialPanel, true);
    if (!engine::IsAlive(MaterialPanel)) return;
    const std::string& shown = BusName(selectedBusIndex);
    for (engine::Transform* child : MaterialPanel->transform()->children()) {
        engine::GameObject* panel = child->gameObject();
        if (panel->name != shown) {
            panel->SetActive(false);
            continue;
        }
        panel->SetActive(true);
        engine::Debug::Log(name + "- showing for " + panel->name);
        for (engine::Transform* choices : child->children())
            choices->gameObject()->SetActive(choices->gameObject()->name == name);
    }
}

void Marketing::HideMaterialPanel() {
    SetShown(speedBars, true);
    SetShown(accBars, true);
    SetShown(controlBars, true);
    SetShown(MaterialPanel, false);
}

// Stops at the end without wrapping. With ten vehicles, a step from 8 to 9 hides the next arrow in
// the same call, because the test runs after the increment.
void Marketing::NextBus() {
    if (selectedBusIndex != LastBus()) {
        ++selectedBusIndex;
        ShowBus(selectedBusIndex);
        HideMaterialPanel();
    }
    if (selectedBusIndex == LastBus()) {
        SetShown(previous, true);
        SetShown(next, false);
    }
    if (selectedBusIndex != 0) SetShown(previous, true);
}

// A step from 1 to 0 falls through to the last two lines, which hide the previous arrow; any other
// step returns early with both arrows shown.
void Marketing::BackBus() {
    if (selectedBusIndex != 0) {
        --selectedBusIndex;
        ShowBus(selectedBusIndex);
        HideMaterialPanel();
        if (selectedBusIndex != 0) {
            SetShown(previous, true);
            SetShown(next, true);
            return;
        }
    }
    SetShown(previous, false);
    SetShown(next, true);
}

// Sells the paint when the vehicle is owned, otherwise the vehicle itself. The cost is worked out
// again from the catalogue, not taken from the price field. A balance equal to the cost is enough:
// 1450 gold buys a paint of 1450.
void Marketing::Buy() {
    if (!IsBus(selectedBusIndex)) return;
    Database& store = Db();
    if (buyed) {
        if (materialBuyed) return;  // nothing on sale is shown
        const float cost = MaterialPrice(selectedBusIndex, selectedIsTexture);
        if (cost > static_cast<float>(store.Gold.get())) {
            SetShown(nomoney, true);
            return;
        }
        store.Gold -= static_cast<int>(cost);
        store.BuyBusMaterial(selectedBusIndex, selectedIsTexture, selectedMaterialIndex);
        UpdateGoldText();
        // Reads the inventory again and sets materialBuyed once the paint is found there; without
        // that, Select would return at once.
        ShowMaterial(selectedBusIndex, selectedMaterialIndex, selectedIsTexture);
        Select();
        return;
    }
    if (ModelIsSpecial()) return;  // shown, not sold
    const bool pearls = SoldForPearls(selectedBusIndex);
    const float cost = VehiclePrice(selectedBusIndex);
    // A reference, so the balance that is tested is also the one that is charged.
    StoredInt& balance = pearls ? store.Pearl : store.Gold;
    if (cost > static_cast<float>(balance.get())) {
        SetShown(nomoney, true);
        return;
    }
    balance -= static_cast<int>(cost);
    store.addBus(BusName(selectedBusIndex));
    UpdateGoldText();
    // Refreshes buyed from the store and resets the paint to 0, so Select then stores the new
    // vehicle with its default paint.
    ShowBus(selectedBusIndex);
    Select();
}

// Only an owned vehicle in an owned paint can become the current one. Showing it again also
// restores the paint buttons hidden during the preview.
void Marketing::Select() {
    if (!buyed || !materialBuyed) return;
    Database& store = Db();
    store.CurrentBus = selectedBusIndex;
    store.CurrentBusMaterialIndex = selectedMaterialIndex;
    store.CurrentBusMaterialIsTexture = selectedIsTexture;
    ShowMaterial2(selectedBusIndex, selectedMaterialIndex, selectedIsTexture);
    HideMaterialPanel();
}

void Marketing::Back() {
    LoadCurrentBus();
    HideMaterialPanel();
}

// Ownership is tested before the button is hidden, otherwise the button would vanish without a
// panel opening. ShowTextures does the same.
void Marketing::ShowColors() {
    if (!buyed) return;
    SetShown(ChangeColor, false);
    ShowMaterialPanel("colors");
}

void Marketing::ShowTextures() {
    if (!buyed) return;
    SetShown(ChangeTexture, false);
    ShowMaterialPanel("textures");
}

// Only previews the colour; gold is spent in Buy and the choice is stored in Select.
void Marketing::SelectColor(int index) {
    engine::Debug::Log("Selected" + std::to_string(index));
    if (!buyed) return;
    ShowMaterial(selectedBusIndex, index, false);
}

void Marketing::SelectTexture(int index) {
    engine::Debug::Log("Selected" + std::to_string(index));
    if (!buyed) return;
    ShowMaterial(selectedBusIndex, index, true);
}

// Kept in a static, so the choice outlives this object; the number is not range-checked.
void Marketing::SetMode(int modenum) {
    GameConfigs::SetMode = modenum;
}

void Marketing::UpdateGoldText() {
    SetText(GoldText, engine::Format(kBalancePattern, Db().Gold.get()));
}

void Marketing::ShowAd() {}

}  // namespace classic
