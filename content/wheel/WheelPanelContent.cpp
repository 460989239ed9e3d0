#include "content/wheel/WheelPanelContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "wheel/DotForSound.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"
#include "wheel/SetSortOrder.h"
#include "wheel/TimerForSpin.h"
#include "wheel/WheelPart.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using ui::Child;
using ui::Label;

// What only shows (texts, the prize card and pictures) lies at a rectangle of its own size; the buttons take
// cells of the canvas's grid.

// Coins at the even segments; the odd ones hold the special prizes (free spin, 10X, gift box, duck).
const std::vector<int> kPrizes = {500, 0, 1000, 0, 250, 0, 2000, 0};
constexpr int kLamps = 30;
constexpr float kWheelRadius = 2.0f;
constexpr float kPegRadius = 0.06f;
constexpr float kPegDistance = 1.9f;
constexpr float kLampDistance = 2.15f;
// The pointer reaches over the rim into the segments and across the pegs' path. Its width is what makes
// every peg touch it in some physics step even at the spin's top speed (about 480 degrees a second: a
// peg moves up to 0.55 units between two steps at 60 frames a second), while staying well inside one
// segment at a stop, so that the segment under it is the last one to have entered.
const Vector2 kPointerSize{0.8f, 0.55f};
constexpr float kPointerCentreY = 2.025f;
constexpr int kLampSortOrder = 8;

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, float width, float height) {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect(0.0f, 0.0f, width, height));
    sprite->name = name;
    return sprite;
}

// A wedge of the wheel's disc around its local up, as wide as one segment.
std::vector<Vector2> Wedge(float degrees) {
    std::vector<Vector2> points{{0.0f, 0.0f}};
    constexpr int kArcPoints = 5;
    for (int k = 0; k < kArcPoints; ++k) {
        const float a = (90.0f - degrees / 2.0f + degrees * static_cast<float>(k) / (kArcPoints - 1)) *
                        engine::Mathf::Deg2Rad;
        points.push_back({kWheelRadius * std::cos(a), kWheelRadius * std::sin(a)});
    }
    return points;
}

void BuildSegments(GameObject& wheel, Kavrel::FortuneWheel& controller) {
    GameObject& parts = Child(wheel, "WheelParts");
    controller.wheelPartsParent = parts.transform();
    const float degrees = 360.0f / static_cast<float>(kPrizes.size());
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        GameObject& segment = Child(parts, "WheelPart" + engine::ToText(static_cast<int>(i)));
        segment.AddComponent<engine::PolygonCollider2D>(Wedge(degrees))->SetIsTrigger(true);
        auto* part = segment.AddComponent<Kavrel::WheelPart>();
        GameObject& value = Child(segment, "valueText");
        value.transform()->SetLocalPosition({0.0f, kWheelRadius * 0.65f, 0.0f});
        part->valueText = value.AddComponent<engine::TextMesh>();
    }
    // One peg on each border between two segments.
    GameObject& pegs = Child(wheel, "Pegs");
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        GameObject& peg = Child(pegs, "Peg" + engine::ToText(static_cast<int>(i)));
        const float a = (90.0f + degrees / 2.0f + degrees * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        peg.transform()->SetLocalPosition({kPegDistance * std::cos(a), kPegDistance * std::sin(a), 0.0f});
        peg.AddComponent<engine::CircleCollider2D>(kPegRadius);
        peg.AddComponent<engine::SpriteRenderer>();
        peg.AddComponent<Kavrel::DotForSound>();
        peg.AddComponent<Kavrel::SetSortOrder>()->layerID = kLampSortOrder;
    }
}

void BuildLamps(GameObject& wheel, Kavrel::FortuneWheel& controller) {
    GameObject& lights = Child(wheel, "Lights");
    controller.lightsParent = lights.transform();
    for (int i = 0; i < kLamps; ++i) {
        GameObject& lamp = Child(lights, "DotLight" + engine::ToText(i));
        GameObject& bulb = Child(lamp, "Bulb");
        bulb.transform()->SetLocalPosition({0.0f, kLampDistance, 0.0f});
        auto* sprite = bulb.AddComponent<engine::SpriteRenderer>();
        bulb.AddComponent<Kavrel::SetSortOrder>()->layerID = kLampSortOrder;
        lamp.AddComponent<Kavrel::DotLight>()->spRend = sprite;
    }
}

void BuildConfig(Kavrel::FortuneWheelConfig& config) {
    config.prizes = kPrizes;
    config.tingSound = std::make_shared<engine::AudioClip>("WheelTick", 0.12f);
    config.illuminatiDots = {MakeSprite("DotUnlit", 24.0f, 24.0f), MakeSprite("DotLit", 24.0f, 24.0f)};
    // Ease-out: fastest at the start (twice the mean speed), still at the end.
    config.animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void BuildFinishPanel(GameObject& panel, Kavrel::FortuneWheel& wheel) {
    // Spans the wheel's panel: its backdrop covers the wheel's buttons while the result shows.
    GameObject& finish = ui::Cover(panel, "FinishPanel", false);
    wheel.FinishPanel = &finish;
    GameObject& card = Child(finish, "PrizeCard");  // the first child: the prize card
    ui::Place(card, ui::Centred({0.0f, 120.0f}, {600.0f, 400.0f}));
    wheel.PanelPrizeHolder = &ui::Picture(card, "PanelPrizeHolder");
    wheel.PanelPrizeText = &Label(card, "PanelPrizeText", "", ui::Centred({0.0f, -100.0f}, {500.0f, 80.0f}));
    wheel.PanelStatmentText =
        &Label(card, "PanelStatmentText", "", ui::Centred({0.0f, 150.0f}, {560.0f, 60.0f}));
    wheel.RewardMultiplyBtn =
        ui::ButtonTo(finish, "RewardMultiplyBtn", &wheel, "WatchVideoToMultiplyReward").gameObject();
    wheel.OpenGiftBtn = ui::ButtonTo(finish, "OpenGiftBtn", &wheel, "WatchVideoToOpenReward").gameObject();
    wheel.TryAgainBtn = ui::PlainButton(finish, "TryAgainBtn").gameObject();
    wheel.CollectBtn = ui::ButtonTo(finish, "CollectBtn", &wheel, "ClosePanel").gameObject();
    wheel.ConfettiObj = &Child(finish, "ConfettiObj", false);
}

}  // namespace

void BuildWheelPanel(GameObject& canvas, GameObject& mainMenu) {
    // Spans the menu's canvas: its backdrop covers the menu while the wheel is open.
    GameObject& panel = ui::Cover(canvas, "FortuneWheelPanel", false);
    engine::Button& open = ui::PlainButton(mainMenu, "SpinWheelButton");
    ui::ShowOnClick(open, panel);

    BuildConfig(*panel.AddComponent<Kavrel::FortuneWheelConfig>());
    auto* wheel = panel.AddComponent<Kavrel::FortuneWheel>();

    GameObject& wheelObject = Child(panel, "Wheel");
    wheelObject.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    wheel->wheelToRotate = wheelObject.transform();
    BuildSegments(wheelObject, *wheel);
    BuildLamps(wheelObject, *wheel);

    GameObject& pointer = Child(panel, "Pointer");
    pointer.transform()->SetPosition({0.0f, kPointerCentreY, 0.0f});
    pointer.AddComponent<engine::BoxCollider2D>(kPointerSize);

    GameObject& platform = Child(panel, "PlatformRewardHolder", false);
    ui::Place(platform, ui::Centred({0.0f, -380.0f}, {120.0f, 120.0f}));
    wheel->PlatformRewardHolder = platform.AddComponent<engine::Image>();
    ui::Decorative(platform);
    for (std::size_t i = 0; i < kPrizes.size(); ++i)
        wheel->PrizesSprites.push_back(
            MakeSprite("Prize" + engine::ToText(static_cast<int>(i)), 96.0f, 96.0f));

    wheel->coinsText = &Label(panel, "coinsText", "", ui::Centred({-700.0f, 450.0f}, {300.0f, 60.0f}));
    wheel->selectedText = &Label(panel, "selectedText", "", ui::Centred({0.0f, 450.0f}, {400.0f, 60.0f}));

    engine::Button& spin = ui::PlainButton(panel, "spinButton");
    wheel->spinButton = &spin;
    wheel->PriceText = &Label(*spin.gameObject(), "PriceText", "");
    wheel->VideoIcon = ui::Picture(*spin.gameObject(), "VideoIcon").gameObject();

    GameObject& timerObject = Child(panel, "timer4Spin", false);
    ui::Place(timerObject, ui::Centred({650.0f, -180.0f}, {300.0f, 60.0f}));
    auto* timer = timerObject.AddComponent<Kavrel::TimerForSpin>();
    timer->timerText = &Label(timerObject, "timerText", "");
    timer->SpinButton = &spin;
    timer->PriceText = wheel->PriceText;
    wheel->timer4Spin = timer;

    engine::Button& close = ui::PlainButton(panel, "CloseWheelBtn");
    ui::HideOnClick(close, panel);
    wheel->ObjectsToTurnOffOnSpin = {close.gameObject()};

    BuildFinishPanel(panel, *wheel);
}

}  // namespace content
