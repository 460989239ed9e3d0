#include "content/classic/ClassicGarageContent.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/data/MaterialLoader.h"
#include "classic/play/IfCarIs.h"
#include "classic/play/SensorConnectorForDrivo.h"
#include "classic/play/SensorScript.h"
#include "content/UiLayout.h"
#include "content/classic/ClassicUi.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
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
namespace ui = classic_ui;

// The garage's screen, in pixels from its centre: the arrows at the sides, a row of controls along the
// bottom, the swatches above it, the price (or the not-for-sale note) under the vehicle, the not-enough-money
// notice over it, the balance at the top right and the statistic bars below it.
const Vector2 kCentre{0.5f, 0.5f};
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

GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& child = parent.scene()->CreateObject(name, &parent);
    ui_layout::FitToParent(child, parent);
    return child;
}

engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name).AddComponent<engine::Text>();
    label->raycastTarget = false;
    label->text = text;
    label->fontSize = 28;
    return *label;
}

// A control of the garage, centred `offset` pixels from its parent's centre.
engine::Button& ButtonOn(GameObject& parent, const std::string& name, classic::Marketing& garage,
                         const std::string& method, Vector2 offset, Vector2 size, engine::Arg arg = {}) {
    GameObject& object = Child(parent, name);
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    button->onClick.Bind(&garage, method, std::move(arg));
    ui::Place(object, kCentre, offset, size);
    return *button;
}

// After the button's own operation, shows these controls again (the editor's SetActive binding).
void ShowAfterClick(engine::Button& button, std::initializer_list<GameObject*> controls) {
    for (GameObject* control : controls)
        button.onClick.AddListener([shown = engine::Ref<GameObject>(control)] {
            if (shown) shown->SetActive(true);
        });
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
    GameObject& sensor = Child(root, "Sensor");
    const float top = 0.2f + build.body.y;
    auto* volume = sensor.AddComponent<engine::BoxCollider>(
        engine::Vector3{build.body.x + 2.0f * kSensorReach, top - kSensorFloor,
                        build.body.z + 2.0f * kSensorReach},
        engine::Vector3{0.0f, 0.5f * (top + kSensorFloor), 0.0f});
    volume->isTrigger = true;
    auto* beeper = sensor.AddComponent<classic::SensorScript>();
    beeper->maxdistance = 1.0f;
    for (std::size_t i = 0; i < kBeepRates.size(); ++i) {
        GameObject& beep = Child(sensor, "Beep" + std::to_string(i + 1));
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
    sdk::CarBuilder::Options options;
    options.mass = build.mass;
    options.bodySize = build.body;
    options.bodyCenter = {0.0f, 0.2f + 0.5f * build.body.y, 0.0f};  // the floor rides 20 cm over the ground
    options.wheelbase = build.wheelbase;
    options.track = build.track;
    sdk::CarController* car = sdk::CarBuilder::Build(root, options);
    car->SetEnabled(false);
    if (engine::Transform* body = root.transform()->Find("Colliders/Body"))
        body->gameObject()->tag = "Player";

    GameObject& model = Child(root, "Model");
    model.transform()->SetLocalPosition(options.bodyCenter);
    model.AddComponent<engine::MeshFilter>(id);
    auto* renderer = model.AddComponent<engine::MeshRenderer>();
    auto paint = std::make_shared<engine::Material>(id + " paint", "Standard");
    paint->SetColor(kPaints[0]);
    renderer->SetSharedMaterial(paint);
    BuildSensor(root, *car, build);
}

engine::Transform& Bars(GameObject& parent, const std::string& name, float Statistics::*value, float y) {
    GameObject& bars = Child(parent, name);
    ui::Place(bars, kCentre, {kBarsX, y}, {360.0f, 30.0f});
    for (std::size_t i = 0; i < GameConfigs::Busses.size(); ++i) {
        auto* bar = Child(bars, GameConfigs::Busses[i]).AddComponent<engine::Image>();
        bar->raycastTarget = false;
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        bar->SetFillAmount(kStatistics[i].*value);
    }
    return *bars.transform();
}

// The swatch at position i of a row.
Vector2 SwatchAt(int i) {
    return {-2.0f * kSwatchPitch + kSwatchPitch * static_cast<float>(i), 0.0f};
}

GameObject& MaterialChoices(GameObject& parent, classic::Marketing& garage) {
    GameObject& panel = Child(parent, "MaterialPanel");
    ui::Place(panel, kCentre, {0.0f, -200.0f}, {900.0f, 110.0f});
    for (const std::string& id : GameConfigs::Busses) {
        GameObject& vehicle = Child(panel, id);
        GameObject& colors = Child(vehicle, "colors");
        for (int i = 0; i < static_cast<int>(kPaints.size()); ++i) {
            engine::Button& swatch = ButtonOn(colors, "Color" + std::to_string(i), garage, "SelectColor",
                                              SwatchAt(i), kSwatchSize, i);
            swatch.GetComponent<engine::Image>()->color = kPaints[static_cast<std::size_t>(i)];
        }
        GameObject& textures = Child(vehicle, "textures");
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
    GameObject& panel = Child(parent, "Garage");
    ui::Stretch(panel);
    // Wired while hidden, so that the garage's first enable already sees its arrows.
    panel.SetActive(false);
    auto& garage = *panel.AddComponent<classic::Marketing>();

    GameObject& platform = Child(panel, "Platform");
    platform.transform()->SetPositionAndRotation({0.0f, 0.0f, 6.0f},
                                                 engine::Quaternion::Euler(0.0f, 150.0f, 0.0f));
    garage.Platform = platform.transform();
    // The shown vehicle is a real car: it stands on the platform's floor.
    GameObject& floor = Child(platform, "Floor");
    floor.transform()->SetLocalPosition({0.0f, -0.25f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(engine::Vector3{8.0f, 0.5f, 8.0f});

    garage.previous =
        ButtonOn(panel, "Previous", garage, "BackBus", {-kArrowX, 0.0f}, kArrowSize).gameObject();
    garage.next = ButtonOn(panel, "Next", garage, "NextBus", {kArrowX, 0.0f}, kArrowSize).gameObject();
    // The row, left to right: paint, texture, select, buy, and the reset to the stored selection.
    const auto inRow = [](int position) {
        return Vector2{kRowPitch * static_cast<float>(position - 2), kRowY};
    };
    garage.SelectButton = ButtonOn(panel, "Select", garage, "Select", inRow(2), kRowButton).gameObject();
    garage.BuyButton = ButtonOn(panel, "Buy", garage, "Buy", inRow(3), kRowButton).gameObject();
    engine::Button& reset = ButtonOn(panel, "Back", garage, "Back", inRow(4), kRowButton);
    engine::Button& changeColor = ButtonOn(panel, "ChangeColor", garage, "ShowColors", inRow(0), kRowButton);
    engine::Button& changeTexture =
        ButtonOn(panel, "ChangeTexture", garage, "ShowTextures", inRow(1), kRowButton);
    garage.ChangeColor = changeColor.gameObject();
    garage.ChangeTexture = changeTexture.gameObject();
    // Opening one kind of material keeps the way to the other open.
    ShowAfterClick(changeColor, {garage.ChangeTexture});
    ShowAfterClick(changeTexture, {garage.ChangeColor});

    GameObject& special = *Label(panel, "SpecialCarText", "Not for sale").gameObject();
    ui::Place(special, kCentre, kNoteAt, kNoteSize);
    special.SetActive(false);
    garage.SpecialCarText = &special;

    GameObject& priceBox = Child(panel, "PriceBox");
    ui::Place(priceBox, kCentre, kNoteAt, kNoteSize);
    garage.PriceText = &Label(priceBox, "Price", "");
    garage.GoldIcon = Child(priceBox, "GoldIcon").AddComponent<engine::Image>()->gameObject();
    garage.PearlIcon = Child(priceBox, "PearlIcon").AddComponent<engine::Image>()->gameObject();
    for (GameObject* icon : {garage.GoldIcon, garage.PearlIcon}) {
        ui_layout::Decorative(*icon);
        ui::Place(*icon, kCentre, {-180.0f, 0.0f}, {50.0f, 50.0f});
    }
    garage.PearlIcon->SetActive(false);

    // A notice over the vehicle. It lets taps through to the garage's controls; the arrows step on and take
    // it away with the vehicle.
    GameObject& noMoney = Child(panel, "NoMoney");
    ui::Place(noMoney, kCentre, {0.0f, 330.0f}, {600.0f, 80.0f});
    noMoney.AddComponent<engine::Image>()->raycastTarget = false;
    Label(noMoney, "Message", "Not enough money");
    GameObject& ok = Child(noMoney, "OkButton");
    ok.AddComponent<engine::Image>();
    engine::Button& dismiss = *ok.AddComponent<engine::Button>();
    // A finger-sized button at the notice's right end, as on the level menu's notice.
    ui::Place(ok, {1.0f, 0.5f}, {-80.0f, 0.0f}, {130.0f, 70.0f});
    dismiss.onClick.AddListener([notice = engine::Ref<GameObject>(&noMoney)] {
        if (notice) notice->SetActive(false);
    });
    noMoney.SetActive(false);
    garage.nomoney = &noMoney;

    garage.GoldText = &Label(panel, "Gold", "");
    ui::Place(*garage.GoldText->gameObject(), kCentre, {760.0f, 470.0f}, {300.0f, 60.0f});
    garage.speedBars = &Bars(panel, "SpeedBars", &Statistics::speed, kFirstBarY);
    garage.accBars = &Bars(panel, "AccBars", &Statistics::acceleration, kFirstBarY - kBarPitch);
    garage.controlBars = &Bars(panel, "ControlBars", &Statistics::control, kFirstBarY - 2.0f * kBarPitch);
    garage.MaterialPanel = &MaterialChoices(panel, garage);
    // A preview hides both controls while its price is up; the choices bring them back beside it.
    for (engine::Button* choice : garage.MaterialPanel->GetComponentsInChildren<engine::Button>(true))
        ShowAfterClick(*choice, {garage.ChangeColor, garage.ChangeTexture});

    panel.SetActive(true);

    // The captions come after the rest of the panel, as the localisation meets the texts in the order they
    // were made.
    const std::pair<GameObject*, const char*> captions[] = {
        {garage.previous, "<"},          {garage.next, ">"},
        {garage.ChangeColor, "Paint"},   {garage.ChangeTexture, "Texture"},
        {garage.SelectButton, "Select"}, {garage.BuyButton, "Buy"},
        {reset.gameObject(), "Reset"}};
    for (const auto& [button, caption] : captions) Label(*button, "Text", caption);

    // A note over the vehicle every new player starts with.
    GameObject& badge = Child(panel, "FirstCarBadge");
    auto* ifCar = badge.AddComponent<classic::IfCarIs>();
    ifCar->marketing = &garage;
    ifCar->car = GameConfigs::Busses.front();
    ui::Caption(badge, "Note", "Your first car", kCentre, {0.0f, 400.0f}, {500.0f, 60.0f});
    return garage;
}

}  // namespace content
