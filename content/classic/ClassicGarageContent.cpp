#include "content/classic/ClassicGarageContent.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/data/MaterialLoader.h"
#include "content/UiLayout.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using classic::GameConfigs;
using engine::GameObject;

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

engine::Button& ButtonOn(GameObject& parent, const std::string& name, classic::Marketing& garage,
                         const std::string& method, engine::Arg arg = {}) {
    GameObject& object = Child(parent, name);
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    button->onClick.Bind(&garage, method, std::move(arg));
    ui_layout::PlaceButton(object);
    return *button;
}

// After the button's own operation, shows these controls again (the editor's SetActive binding).
void ShowAfterClick(engine::Button& button, std::initializer_list<GameObject*> controls) {
    for (GameObject* control : controls)
        button.onClick.AddListener([shown = engine::Ref<GameObject>(control)] {
            if (shown) shown->SetActive(true);
        });
}

// A template's model: a body drawn with the vehicle's first paint; the garage only needs it to stand there.
void BuildVehicle(GameObject& root, const std::string& id) {
    root.AddComponent<classic::MaterialLoader>();
    GameObject& body = Child(root, "Body");
    body.AddComponent<engine::MeshFilter>(id);
    auto* renderer = body.AddComponent<engine::MeshRenderer>();
    auto paint = std::make_shared<engine::Material>(id + " paint", "Standard");
    paint->SetColor(kPaints[0]);
    renderer->SetSharedMaterial(paint);
}

engine::Transform& Bars(GameObject& parent, const std::string& name, float Statistics::*value) {
    GameObject& bars = Child(parent, name);
    for (std::size_t i = 0; i < GameConfigs::Busses.size(); ++i) {
        auto* bar = Child(bars, GameConfigs::Busses[i]).AddComponent<engine::Image>();
        bar->raycastTarget = false;
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        bar->SetFillAmount(kStatistics[i].*value);
    }
    return *bars.transform();
}

GameObject& MaterialChoices(GameObject& parent, classic::Marketing& garage) {
    GameObject& panel = Child(parent, "MaterialPanel");
    for (const std::string& id : GameConfigs::Busses) {
        GameObject& vehicle = Child(panel, id);
        GameObject& colors = Child(vehicle, "colors");
        for (int i = 0; i < static_cast<int>(kPaints.size()); ++i) {
            engine::Button& swatch = ButtonOn(colors, "Color" + std::to_string(i), garage, "SelectColor", i);
            swatch.GetComponent<engine::Image>()->color = kPaints[static_cast<std::size_t>(i)];
        }
        GameObject& textures = Child(vehicle, "textures");
        for (int i = 0; i < kTextureCount; ++i)
            ButtonOn(textures, "Texture" + std::to_string(i), garage, "SelectTexture", i);
    }
    panel.SetActive(false);
    return panel;
}

}  // namespace

void RegisterClassicGarageContent() {
    for (const std::string& id : GameConfigs::Busses)
        engine::Resources::Register(engine::Prefab(id, [id](GameObject& root) { BuildVehicle(root, id); }));
}

classic::Marketing& BuildClassicGarage(GameObject& parent) {
    GameObject& panel = Child(parent, "Garage");
    // Wired while hidden, so that the garage's first enable already sees its arrows.
    panel.SetActive(false);
    auto& garage = *panel.AddComponent<classic::Marketing>();

    GameObject& platform = Child(panel, "Platform");
    platform.transform()->SetPositionAndRotation({0.0f, 0.0f, 6.0f},
                                                 engine::Quaternion::Euler(0.0f, 150.0f, 0.0f));
    garage.Platform = platform.transform();

    garage.previous = ButtonOn(panel, "Previous", garage, "BackBus").gameObject();
    garage.next = ButtonOn(panel, "Next", garage, "NextBus").gameObject();
    garage.SelectButton = ButtonOn(panel, "Select", garage, "Select").gameObject();
    garage.BuyButton = ButtonOn(panel, "Buy", garage, "Buy").gameObject();
    ButtonOn(panel, "Back", garage, "Back");
    engine::Button& changeColor = ButtonOn(panel, "ChangeColor", garage, "ShowColors");
    engine::Button& changeTexture = ButtonOn(panel, "ChangeTexture", garage, "ShowTextures");
    garage.ChangeColor = changeColor.gameObject();
    garage.ChangeTexture = changeTexture.gameObject();
    // Opening one kind of material keeps the way to the other open.
    ShowAfterClick(changeColor, {garage.ChangeTexture});
    ShowAfterClick(changeTexture, {garage.ChangeColor});

    GameObject& special = *Label(panel, "SpecialCarText", "Not for sale").gameObject();
    special.SetActive(false);
    garage.SpecialCarText = &special;

    GameObject& priceBox = Child(panel, "PriceBox");
    garage.PriceText = &Label(priceBox, "Price", "");
    garage.GoldIcon = Child(priceBox, "GoldIcon").AddComponent<engine::Image>()->gameObject();
    garage.PearlIcon = Child(priceBox, "PearlIcon").AddComponent<engine::Image>()->gameObject();
    ui_layout::Decorative(*garage.GoldIcon);
    ui_layout::Decorative(*garage.PearlIcon);
    garage.PearlIcon->SetActive(false);

    GameObject& noMoney = Child(panel, "NoMoney");
    // A notice over the garage: it takes the taps until it is dismissed.
    noMoney.AddComponent<engine::Image>()->raycastTarget = true;
    Label(noMoney, "Message", "Not enough money");
    GameObject& ok = Child(noMoney, "OkButton");
    ok.AddComponent<engine::Image>();
    engine::Button& dismiss = *ok.AddComponent<engine::Button>();
    ui_layout::PlaceButton(ok);
    dismiss.onClick.AddListener([notice = engine::Ref<GameObject>(&noMoney)] {
        if (notice) notice->SetActive(false);
    });
    noMoney.SetActive(false);
    garage.nomoney = &noMoney;

    garage.GoldText = &Label(panel, "Gold", "");
    garage.speedBars = &Bars(panel, "SpeedBars", &Statistics::speed);
    garage.accBars = &Bars(panel, "AccBars", &Statistics::acceleration);
    garage.controlBars = &Bars(panel, "ControlBars", &Statistics::control);
    garage.MaterialPanel = &MaterialChoices(panel, garage);
    // A preview hides both controls while its price is up; the choices bring them back beside it.
    for (engine::Button* choice : garage.MaterialPanel->GetComponentsInChildren<engine::Button>(true))
        ShowAfterClick(*choice, {garage.ChangeColor, garage.ChangeTexture});

    panel.SetActive(true);
    return garage;
}

}  // namespace content
