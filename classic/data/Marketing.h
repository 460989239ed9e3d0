#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace classic {

class Database;

/// The classic garage: steps through the vehicle catalogue on a display platform, sells vehicles for gold
/// or pearls and paints and textures for gold, and selects what is driven. Its start also carries the store
/// over an app update.
class Marketing : public engine::MonoBehaviour {
    ENGINE_METHODS(Marketing)
public:
    // Set by the scene.
    engine::GameObject* previous = nullptr;        ///< the step-back arrow
    engine::GameObject* next = nullptr;            ///< the step-forward arrow
    engine::Transform* Platform = nullptr;         ///< where the shown model stands
    engine::GameObject* SelectButton = nullptr;    ///< the select control
    engine::GameObject* BuyButton = nullptr;       ///< the buy control
    engine::GameObject* SpecialCarText = nullptr;  ///< the notice of a vehicle that is shown but not sold
    engine::GameObject* ChangeColor = nullptr;     ///< opens the paint panel
    engine::GameObject* ChangeTexture = nullptr;   ///< opens the texture panel
    engine::GameObject* GoldIcon = nullptr;        ///< currency icon of a gold price
    engine::GameObject* PearlIcon = nullptr;       ///< currency icon of a pearl price
    engine::GameObject* nomoney = nullptr;         ///< the not-enough-money notice
    engine::Transform* speedBars = nullptr;    ///< per-vehicle speed bars, each child named like a vehicle
    engine::Transform* accBars = nullptr;      ///< per-vehicle acceleration bars
    engine::Transform* controlBars = nullptr;  ///< per-vehicle handling bars
    engine::Text* GoldText = nullptr;          ///< the gold balance
    engine::Text* PriceText = nullptr;         ///< the price; its parent object is the price box
    engine::GameObject* MaterialPanel =
        nullptr;           ///< children named like vehicles, each with "colors" and "textures"
    bool resetDB = false;  ///< reset the store at every garage start (development)

    // What the garage shows now.
    int selectedBusIndex = 0;             ///< position in GameConfigs::Busses
    int selectedMaterialIndex = 0;        ///< index of the shown colour or texture
    bool selectedIsTexture = false;       ///< the shown material is a texture
    float price = 0.0f;                   ///< price of what is shown
    bool buyed = true;                    ///< the shown vehicle is owned
    bool materialBuyed = true;            ///< the shown material is owned
    engine::Ref<engine::GameObject> bus;  ///< the model on the platform
    Database* db = nullptr;               ///< the store, taken at start

    /// The shown vehicle costs pearls.
    bool isPearl() const { return isPearl_; }
    /// Records the currency of the shown price and shows its icon.
    void SetIsPearl(bool value);

    /// Steps to the next vehicle of the catalogue.
    void NextBus();
    /// Steps to the previous vehicle of the catalogue.
    void BackBus();
    /// Buys the shown vehicle, or the shown material of an owned vehicle; shows nomoney when short.
    void Buy();
    /// Makes the shown vehicle and material the driven ones, when both are owned.
    void Select();
    /// Returns to the stored selection and closes the material panel.
    void Back();
    /// Opens the paint choices.
    void ShowColors();
    /// Opens the texture choices.
    void ShowTextures();
    /// Previews paint `index` of the shown vehicle.
    void SelectColor(int index);
    /// Previews texture `index` of the shown vehicle.
    void SelectTexture(int index);
    /// Sets the shared difficulty band of the level grid.
    void SetMode(int modenum);
    /// Writes the gold balance into GoldText.
    void UpdateGoldText();
    /// Kept for the scene's binding; shows nothing.
    void ShowAd();

    /// Shows the stored selection.
    void LoadCurrentBus();
    /// Puts the model of vehicle `index` on the platform and its statistic bars up.
    void LoadBus(int index, int matIndex, bool isTexture);
    /// Shows vehicle `index` with paint 0, priced when not owned.
    void ShowBus(int index);
    /// Previews a paint or texture of vehicle `index`, priced when not owned.
    void ShowMaterial(int index, int matIndex, bool isTexture);
    /// Shows vehicle `index` with a given material, without pricing the material.
    void ShowMaterial2(int index, int matIndex, bool isTexture);
    /// Opens the material panel on "colors" or "textures" of the shown vehicle.
    void ShowMaterialPanel(const std::string& name);
    /// Closes the material panel and brings the statistic bars back.
    void HideMaterialPanel();
    /// Shows the statistic bars of that vehicle and hides the others.
    void UpdateUI(const std::string& busName);

    /// Takes the store, migrates it on a new app version, shows the stored selection and keeps the gold
    /// shown.
    void Start() override;
    /// Development keys Q, W and E reload the shown model.
    void Update() override;

protected:
    /// Hides the step-back arrow at the first vehicle.
    void OnEnable() override;

private:
    /// Price text, price box, icon and currency of vehicle `index` when it is not owned.
    void ShowVehiclePrice(int index);
    // The controls of an owned vehicle: select, no price, paints only where the model takes them.
    void ShowOwnedVehicleControls();
    // The controls of a vehicle on sale: its price, no select, no paints (paints are sold for owned vehicles
    // only).
    void ShowVehicleOnSaleControls(int index);
    void ShowPriceBox(bool shown);
    bool ModelTakesMaterials() const;
    bool ModelIsSpecial() const;
    Database& Db();

    bool isPearl_ = false;
};

}  // namespace classic
