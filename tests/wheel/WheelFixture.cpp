/*
 * Builds a complete prize wheel scene in code and steps it frame by frame for the tests. The
 * constructor wires every object into the controller while the panel is inactive, so a test can
 * still change preferences, settings or references before Open starts the components. Spin fixes
 * the random draw and presses the button, then RunUntil advances frames until a condition holds.
 * The remaining helpers read the result back from the scene and from the stored preferences.
 */
#include "tests/wheel/WheelFixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/Keys.h"
#include "content/services/AdsManagerContent.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "wheel/DotForSound.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"
#include "wheel/TimerForSpin.h"
#include "wheel/WheelPart.h"

namespace wheel_tests {

using engine::GameObject;
using engine::Vector2;

// The index is the segment number. A zero marks a segment without a fixed coin amount: the free
// spin (1), 10X (3), the gift box (5) and the duck (7).
const std::vector<int> WheelFixture::kPrizes = {500, 0, 1000, 0, 250, 0, 2000, 0};

namespace {

constexpr float kRim = 2.0f;

// A sprite without a texture; the name is what tells one from another.
std::shared_ptr<engine::Sprite> Blank(const std::string& name) {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect(0.0f, 0.0f, 10.0f, 10.0f));
    sprite->name = name;
    return sprite;
}

}  // namespace

WheelFixture::WheelFixture(int lamps, std::vector<int> prizes) {
    panel = &world.Create("Panel");
    // Must come before the components are added: on an active object they would start with their
    // references still empty.
    panel->SetActive(false);
    config = panel->AddComponent<Kavrel::FortuneWheelConfig>();
    config->prizes = prizes;
    config->tingSound = std::make_shared<engine::AudioClip>("Tick", 0.05f);
    config->illuminatiDots = {Blank("off"), Blank("on")};
    // Leaves the start at slope 2 and arrives at slope 0, so the turn begins fast and eases into
    // its stop; halfway through the time, the value is already 0.75.
    config->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    wheel = panel->AddComponent<Kavrel::FortuneWheel>();

    GameObject& disc = world.Create("Wheel", panel);
    disc.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    wheel->wheelToRotate = disc.transform();
    GameObject& parts = world.Create("WheelParts", &disc);
    wheel->wheelPartsParent = parts.transform();
    // Half a segment in degrees: 22.5 for eight prizes, about 25.7 for seven.
    const float half = 180.0f / static_cast<float>(prizes.size());
    std::vector<Vector2> wedge{{0.0f, 0.0f}};
    // Five rim points centred on straight up; for eight prizes they are 67.5, 78.75, 90, 101.25
    // and 112.5 degrees. The extra 0.01 keeps the last point when float rounding overshoots the
    // end.
    for (float a = 90.0f - half; a <= 90.0f + half + 0.01f; a += half / 2.0f)
        wedge.push_back(
            {kRim * std::cos(a * engine::Mathf::Deg2Rad), kRim * std::sin(a * engine::Mathf::Deg2Rad)});
    // Every wedge gets the same upward shape and is not rotated here, while the pegs are placed
    // round the rim directly.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        GameObject& part = world.Create("Part" + std::to_string(i), &parts);
        part.AddComponent<engine::PolygonCollider2D>(wedge)->SetIsTrigger(true);
        part.AddComponent<Kavrel::WheelPart>();
        GameObject& peg = world.Create("Peg" + std::to_string(i), &disc);
        // Pegs stand on the borders between segments, not at their centres: with eight prizes, peg
        // 0 is at 112.5 degrees and peg 1 at 157.5.
        const float at = (90.0f + half * static_cast<float>(2 * i + 1)) * engine::Mathf::Deg2Rad;
        peg.transform()->SetLocalPosition({1.9f * std::cos(at), 1.9f * std::sin(at), 0.0f});
        peg.AddComponent<engine::CircleCollider2D>(0.06f);
        peg.AddComponent<Kavrel::DotForSound>();
    }
    GameObject& lights = world.Create("Lights", &disc);
    wheel->lightsParent = lights.transform();
    for (int i = 0; i < lamps; ++i) {
        GameObject& lamp = world.Create("Lamp" + std::to_string(i), &lights);
        lamp.AddComponent<Kavrel::DotLight>()->spRend = lamp.AddComponent<engine::SpriteRenderer>();
    }
    GameObject& pointer = world.Create("Pointer", panel);
    // Centred just beyond the rim, the box reaches inward past radius 1.9, so the pegs strike it
    // as they go by.
    pointer.transform()->SetPosition({0.0f, 2.025f, 0.0f});
    pointer.AddComponent<engine::BoxCollider2D>(Vector2(0.8f, 0.55f));

    const auto text = [this](const std::string& name, GameObject* parent = nullptr) {
        return world.Create(name, parent ? parent : panel).AddComponent<engine::Text>();
    };
    coinsText = wheel->coinsText = text("coinsText");
    wheel->selectedText = text("selectedText");
    spinButton = wheel->spinButton = world.Create("spinButton", panel).AddComponent<engine::Button>();
    wheel->PriceText = text("PriceText");
    wheel->VideoIcon = &world.Create("VideoIcon", panel);
    GameObject& timerObject = world.Create("timer4Spin", panel);
    // Starts switched off by itself, so showing the panel alone does not start the timer; the
    // wheel switches it on.
    timerObject.SetActive(false);
    timer = wheel->timer4Spin = timerObject.AddComponent<Kavrel::TimerForSpin>();
    timer->timerText = text("timerText", &timerObject);
    // The timer and the wheel share one button and one price text, so a change by either shows in
    // both.
    timer->SpinButton = wheel->spinButton;
    timer->PriceText = wheel->PriceText;
    closeButton = &world.Create("CloseWheelBtn", panel);
    wheel->ObjectsToTurnOffOnSpin = {closeButton};

    GameObject& platform = world.Create("PlatformRewardHolder", panel);
    wheel->PlatformRewardHolder = platform.AddComponent<engine::Image>();
    GameObject& finish = world.Create("FinishPanel", panel);
    wheel->FinishPanel = &finish;
    GameObject& card = world.Create("PrizeCard", &finish);
    wheel->PanelPrizeHolder = card.AddComponent<engine::Image>();
    prizeText = wheel->PanelPrizeText = text("PanelPrizeText", &card);
    statement = wheel->PanelStatmentText = text("PanelStatmentText", &card);
    wheel->RewardMultiplyBtn = &world.Create("RewardMultiplyBtn", &finish);
    wheel->OpenGiftBtn = &world.Create("OpenGiftBtn", &finish);
    wheel->CollectBtn = &world.Create("CollectBtn", &finish);
    wheel->ConfettiObj = &world.Create("ConfettiObj", &finish);
    GameObject& again = world.Create("TryAgainBtn", &finish);
    again.AddComponent<engine::Button>();
    wheel->TryAgainBtn = &again;
    // One sprite per prize keeps every segment number a valid index.
    for (std::size_t i = 0; i < prizes.size(); ++i)
        wheel->PrizesSprites.push_back(Blank("prize" + std::to_string(i)));
}

void WheelFixture::Open() {
    panel->SetActive(true);
    // A few physics steps: the segment resting under the pointer reports itself first.
    world.RunSeconds(0.1f);
}

void WheelFixture::Close() {
    panel->SetActive(false);
}

// Tries seeds from 1 upward. The upper bound of the range is exclusive, so k must be 0 to 11; for
// any other value the loop never ends.
unsigned WheelFixture::SeedFor(int k) {
    for (unsigned seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 12) == k) return seed;
    }
}

void WheelFixture::Spin(int k) {
    // The search has already used up the matching draw, so the seed is set again; nothing may draw
    // between here and the press.
    engine::Random::InitState(SeedFor(k));
    wheel->SpinBtnPressed();
}

AdsManager* WheelFixture::StartAds() {
    content::BuildAdsManager(world.scene());
    AdsManager* ads = nullptr;
    // The result of the wait is dropped, so after 12 seconds the manager may be returned unready,
    // or null if none was found.
    RunUntil(
        [&ads] {
            ads = engine::FindObjectOfType<AdsManager>();
            return ads && ads->IsShowBothRADsReady();
        },
        12.0f);
    return ads;
}

bool WheelFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const float frame = engine::Engine::Get().frameTime;
    // Counts game time by the engine's frame time, so a test that changes the frame rate must do
    // so before this call. A condition that already holds runs no frame.
    for (float waited = 0.0f; waited <= maxSeconds; waited += frame) {
        if (done()) return true;
        world.Frame();
    }
    // Checks once more, since the last frame may have met the condition.
    return done();
}

bool WheelFixture::PanelShown() const {
    return wheel->FinishPanel->activeInHierarchy();
}

bool WheelFixture::Shown(const std::string& name) const {
    // Inactive objects are searched too, so a hidden one gives false instead of counting as
    // missing. The first match by name decides.
    for (const engine::Transform* t : panel->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name == name) return t->gameObject()->activeInHierarchy();
    // A misspelled name fails the test here; otherwise it would pass wherever false is expected.
    ADD_FAILURE() << "no object " << name;
    return false;
}

float WheelFixture::Angle() const {
    // Folds negative angles and a full turn into range: -45 becomes 315 and 360 becomes 0.
    return std::fmod(wheel->wheelToRotate->eulerAngles().z + 360.0f, 360.0f);
}

int WheelFixture::FreeSpins() {
    return engine::PlayerPrefs::GetInt(Keys::TotalFreeSpins, 0);
}

int WheelFixture::StoredCoins() {
    return engine::PlayerPrefs::GetInt(Keys::coins, 0);
}

}  // namespace wheel_tests
