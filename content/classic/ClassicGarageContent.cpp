#include "content/classic/ClassicGarageContent.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/data/MaterialLoader.h"
#include "classic/play/IfCarIs.h"
#include "classic/play/SensorConnectorForDrivo.h"
#include "classic/play/SensorScript.h"
#include "content/SceneParts.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/CarController.h"

namespace content {

namespace {

using classic::GameConfigs;
using engine::GameObject;
using engine::Vector2;

// The garage's screen, in pixels from its centre: the arrows at the sides, a row of controls along the
// bottom, the swatches above it, the price (or the not-for-sale note) under the vehicle, the not-enough-money
// notice over it, the balance at the top right and the statistic bars below it.
const Vector2 kArrowSize{150.0f, 150.0f};
constexpr float kArrowX = 780.0f;
constexpr float kRowY = -440.0f;
constexpr float kRowPitch = 270.0f;
const Vector2 kRowButton{240.0f, 90.0f};
const Vector2 kNoteAt{0.0f, -320.0f};
const Vector2 kNoteSize{420.0f, 60.0f};
const Vector2 kSwatchSize{110.0f, 110.0f};
constexpr float kSwatchPitch = 150.0f;
constexpr float kBarsX = 640.0f;
constexpr float kFirstBarY = 260.0f;
constexpr float kBarPitch = 60.0f;

// How each vehicle rates on the garage's three bars (0..1), in catalogue order.
struct Statistics {
    float speed;
    float acceleration;
    float control;
};
constexpr std::array<Statistics, 10> kStatistics = {{
    {0.40f, 0.35f, 0.60f},  // golf
    {0.42f, 0.40f, 0.55f},  // subaru
    {0.48f, 0.42f, 0.58f},  // audi sedan
    {0.55f, 0.50f, 0.60f},  // bmw
    {0.58f, 0.55f, 0.62f},  // bmw_2
    {0.65f, 0.62f, 0.55f},  // camaro
    {0.60f, 0.52f, 0.70f},  // range rover
    {0.72f, 0.70f, 0.58f},  // dodge
    {0.80f, 0.78f, 0.60f},  // camaro_modifiyeli
    {0.92f, 0.90f, 0.72f},  // mustang
}};

// The paint swatches every vehicle offers, and how many textures.
const std::array<engine::Color, 5> kPaints = {engine::Color::white(), engine::Color::black(),
                                              engine::Color::red(), engine::Color::blue(),
                                              engine::Color::yellow()};
constexpr int kTextureCount = 3;

// A control of the garage, centred `offset` pixels from its parent's centre.
engine::Button& ButtonOn(GameObject& parent, const std::string& name, classic::Marketing& garage,
                         const std::string& method, Vector2 offset, Vector2 size, engine::Arg arg = {}) {
    return ui::ButtonAt(parent, name, ui::Centred(offset, size), &garage, method, std::move(arg));
}

// The body measures of each vehicle, in catalogue order: mass, body box, wheelbase, track.
struct Build {
    float mass;
    engine::Vector3 body;
    float wheelbase;
    float track;
};
const std::array<Build, 10> kBuilds = {{
    {1150.0f, {1.75f, 1.3f, 4.0f}, 2.55f, 1.5f},   // golf
    {1300.0f, {1.8f, 1.3f, 4.2f}, 2.6f, 1.55f},    // subaru
    {1450.0f, {1.85f, 1.3f, 4.45f}, 2.75f, 1.6f},  // audi sedan
    {1500.0f, {1.85f, 1.3f, 4.5f}, 2.8f, 1.6f},    // bmw
    {1550.0f, {1.85f, 1.3f, 4.55f}, 2.8f, 1.6f},   // bmw_2
    {1600.0f, {1.9f, 1.25f, 4.6f}, 2.8f, 1.6f},    // camaro
    {2000.0f, {1.95f, 1.6f, 4.6f}, 2.85f, 1.65f},  // range rover
    {1700.0f, {1.9f, 1.3f, 4.6f}, 2.9f, 1.6f},     // dodge
    {1650.0f, {1.9f, 1.25f, 4.6f}, 2.8f, 1.6f},    // camaro_modifiyeli
    {1600.0f, {1.9f, 1.3f, 4.6f}, 2.75f, 1.6f},    // mustang
}};

// The beeper: gaps below 0.6, 1.2 and 1.8 m sound "Beep1" (closest) to "Beep3", each a looping beep.
constexpr float kSensorReach = 1.8f;
constexpr float kSensorFloor = 0.45f;  // the volume's bottom, clear of the ground and kerbs
constexpr std::array<float, 3> kBeepRates = {0.6f, 1.2f, 1.8f};
constexpr std::array<float, 3> kBeepLengths = {0.12f, 0.25f, 0.5f};

void BuildSensor(GameObject& root, sdk::CarController& car, const Build& build) {
    GameObject& sensor = parts::Part(root, "Sensor");
    const float top = 0.2f + build.body.y;
    auto* volume = sensor.AddComponent<engine::BoxCollider>(
        engine::Vector3{build.body.x + 2.0f * kSensorReach, top - kSensorFloor,
                        build.body.z + 2.0f * kSensorReach},
        engine::Vector3{0.0f, 0.5f * (top + kSensorFloor), 0.0f});
    volume->isTrigger = true;
    auto* beeper = sensor.AddComponent<classic::SensorScript>();
    beeper->maxdistance = 1.0f;
    for (std::size_t i = 0; i < kBeepRates.size(); ++i) {
        GameObject& beep = parts::Part(sensor, "Beep" + std::to_string(i + 1));
        auto* source = beep.AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Make("beep" + std::to_string(i + 1), kBeepLengths[i]);
        source->loop = true;
        source->playOnAwake = false;
        beeper->levels.push_back({source, kBeepRates[i]});
    }
    sensor.AddComponent<classic::SensorConnectorForDrivo>()->carController = &car;
}

// A template: the package's standard car (switched off until a level run takes it) with the vehicle's body
// model drawn in its first paint, the body's collider tagged "Player", and the parking sensor.
void BuildVehicle(GameObject& root, const std::string& id, const Build& build) {
    root.AddComponent<classic::MaterialLoader>();
    const sdk::CarBuilder::Options options =
        sdk::CarBuilder::Measures(build.mass, build.body, build.wheelbase, build.track);
    sdk::CarController* car = sdk::CarBuilder::Build(root, options);
    car->SetEnabled(false);
    if (engine::Transform* body = root.transform()->Find("Colliders/Body"))
        body->gameObject()->tag = "Player";

    GameObject& model = parts::Placed(root, "Model", options.bodyCenter);
    model.AddComponent<engine::MeshFilter>(id);
    auto* renderer = model.AddComponent<engine::MeshRenderer>();
    auto paint = std::make_shared<engine::Material>(id + " paint", "Standard");
    paint->SetColor(kPaints[0]);
    renderer->SetSharedMaterial(paint);
    BuildSensor(root, *car, build);
}

engine::Transform& Bars(GameObject& parent, const std::string& name, float Statistics::*value, float y) {
    GameObject& bars = ui::Child(parent, name);
    ui::Place(bars, ui::Centred({kBarsX, y}, {360.0f, 30.0f}));
    for (std::size_t i = 0; i < GameConfigs::Busses.size(); ++i)
        ui::Picture(bars, GameConfigs::Busses[i], true).SetFillAmount(kStatistics[i].*value);
    return *bars.transform();
}

// The swatch at position i of a row.
Vector2 SwatchAt(int i) {
    return {-2.0f * kSwatchPitch + kSwatchPitch * static_cast<float>(i), 0.0f};
}

GameObject& MaterialChoices(GameObject& parent, classic::Marketing& garage) {
    GameObject& panel = ui::Child(parent, "MaterialPanel");
    ui::Place(panel, ui::Centred({0.0f, -200.0f}, {900.0f, 110.0f}));
    for (const std::string& id : GameConfigs::Busses) {
        GameObject& vehicle = ui::Child(panel, id);
        GameObject& colors = ui::Child(vehicle, "colors");
        for (int i = 0; i < static_cast<int>(kPaints.size()); ++i) {
            engine::Button& swatch = ButtonOn(colors, "Color" + std::to_string(i), garage, "SelectColor",
                                              SwatchAt(i), kSwatchSize, i);
            swatch.GetComponent<engine::Image>()->color = kPaints[static_cast<std::size_t>(i)];
        }
        GameObject& textures = ui::Child(vehicle, "textures");
        for (int i = 0; i < kTextureCount; ++i)
            ButtonOn(textures, "Texture" + std::to_string(i), garage, "SelectTexture", SwatchAt(i),
                     kSwatchSize, i);
    }
    panel.SetActive(false);
    return panel;
}

}  // namespace

void RegisterClassicGarageContent() {
    for (std::size_t i = 0; i < GameConfigs::Busses.size(); ++i) {
        const std::string id = GameConfigs::Busses[i];
        const Build build = kBuilds[i];
        engine::Resources::Register(
            engine::Prefab(id, [id, build](GameObject& root) { BuildVehicle(root, id, build); }));
    }
}

classic::Marketing& BuildClassicGarage(GameObject& parent) {
    // Wired while hidden, so that the garage's first enable already sees its arrows.
    GameObject& panel = ui::Child(parent, "Garage", false);
    ui::Stretch(panel);
    auto& garage = *panel.AddComponent<classic::Marketing>();

    GameObject& platform = ui::Child(panel, "Platform");
    platform.transform()->SetPositionAndRotation({0.0f, 0.0f, 6.0f},
                                                 engine::Quaternion::Euler(0.0f, 150.0f, 0.0f));
    garage.Platform = platform.transform();
    // The shown vehicle is a real car: it stands on the platform's floor.
    GameObject& floor = ui::Child(platform, "Floor");
    floor.transform()->SetLocalPosition({0.0f, -0.25f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(engine::Vector3{8.0f, 0.5f, 8.0f});

    engine::Button& previous = ButtonOn(panel, "Previous", garage, "BackBus", {-kArrowX, 0.0f}, kArrowSize);
    engine::Button& next = ButtonOn(panel, "Next", garage, "NextBus", {kArrowX, 0.0f}, kArrowSize);
    garage.previous = previous.gameObject();
    garage.next = next.gameObject();
    // The row, left to right: paint, texture, select, buy, and the reset to the stored selection.
    const auto inRow = [](int position) {
        return Vector2{kRowPitch * static_cast<float>(position - 2), kRowY};
    };
    engine::Button& select = ButtonOn(panel, "Select", garage, "Select", inRow(2), kRowButton);
    engine::Button& buy = ButtonOn(panel, "Buy", garage, "Buy", inRow(3), kRowButton);
    garage.SelectButton = select.gameObject();
    garage.BuyButton = buy.gameObject();
    engine::Button& reset = ButtonOn(panel, "Back", garage, "Back", inRow(4), kRowButton);
    engine::Button& changeColor = ButtonOn(panel, "ChangeColor", garage, "ShowColors", inRow(0), kRowButton);
    engine::Button& changeTexture =
        ButtonOn(panel, "ChangeTexture", garage, "ShowTextures", inRow(1), kRowButton);
    garage.ChangeColor = changeColor.gameObject();
    garage.ChangeTexture = changeTexture.gameObject();
    // Opening one kind of material keeps the way to the other open.
    ui::ShowOnClick(changeColor, *garage.ChangeTexture);
    ui::ShowOnClick(changeTexture, *garage.ChangeColor);

    GameObject& special =
        *ui::Label(panel, "SpecialCarText", "Not for sale", ui::Centred(kNoteAt, kNoteSize)).gameObject();
    special.SetActive(false);
    garage.SpecialCarText = &special;

    GameObject& priceBox = ui::Child(panel, "PriceBox");
    ui::Place(priceBox, ui::Centred(kNoteAt, kNoteSize));
    garage.PriceText = &ui::Label(priceBox, "Price", "");
    const ui::Spot icon = ui::Centred({-180.0f, 0.0f}, {50.0f, 50.0f});
    garage.GoldIcon = ui::Picture(priceBox, "GoldIcon", icon).gameObject();
    garage.PearlIcon = ui::Picture(priceBox, "PearlIcon", icon).gameObject();
    garage.PearlIcon->SetActive(false);

    // A notice over the vehicle. It lets taps through to the garage's controls; the arrows step on and take
    // it away with the vehicle.
    GameObject& noMoney =
        *ui::Picture(panel, "NoMoney", ui::Centred({0.0f, 330.0f}, {600.0f, 80.0f})).gameObject();
    ui::Label(noMoney, "Message", "Not enough money");
    // A finger-sized button at the notice's right end, as on the level menu's notice.
    ui::HideOnClick(ui::ButtonAt(noMoney, "OkButton", {{1.0f, 0.5f}, {-80.0f, 0.0f}, {130.0f, 70.0f}}),
                    noMoney);
    noMoney.SetActive(false);
    garage.nomoney = &noMoney;

    garage.GoldText = &ui::Label(panel, "Gold", "", ui::Centred({760.0f, 470.0f}, {300.0f, 60.0f}));
    garage.speedBars = &Bars(panel, "SpeedBars", &Statistics::speed, kFirstBarY);
    garage.accBars = &Bars(panel, "AccBars", &Statistics::acceleration, kFirstBarY - kBarPitch);
    garage.controlBars = &Bars(panel, "ControlBars", &Statistics::control, kFirstBarY - 2.0f * kBarPitch);
    garage.MaterialPanel = &MaterialChoices(panel, garage);
    // A preview hides both controls while its price is up; the choices bring them back beside it.
    for (engine::Button* choice : garage.MaterialPanel->GetComponentsInChildren<engine::Button>(true)) {
        ui::ShowOnClick(*choice, *garage.ChangeColor);
        ui::ShowOnClick(*choice, *garage.ChangeTexture);
    }

    panel.SetActive(true);

    // The captions come after the rest of the panel, as the localisation meets the texts in the order they
    // were made.
    const std::pair<engine::Button*, const char*> captions[] = {
        {&previous, "<"},    {&next, ">"},  {&changeColor, "Paint"}, {&changeTexture, "Texture"},
        {&select, "Select"}, {&buy, "Buy"}, {&reset, "Reset"}};
    for (const auto& [button, caption] : captions) ui::Captioned(*button, caption);

    // A note over the vehicle every new player starts with.
    GameObject& badge = ui::Child(panel, "FirstCarBadge");
    auto* ifCar = badge.AddComponent<classic::IfCarIs>();
    ifCar->marketing = &garage;
    ifCar->car = GameConfigs::Busses.front();
    ui::Label(badge, "Note", "Your first car", ui::Centred({0.0f, 400.0f}, {500.0f, 60.0f}));
    return garage;
}

}  // namespace content
