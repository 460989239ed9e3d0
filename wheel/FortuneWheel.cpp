#include "wheel/FortuneWheel.h"

#include <algorithm>
#include <cmath>

#include "common/Keys.h"
#include "common/OwnedAction.h"
#include "common/Progress.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheelConfig.h"
#include "wheel/TimerForSpin.h"
#include "wheel/WheelPart.h"

namespace Kavrel {

engine::Ref<FortuneWheel> FortuneWheel::instance_;
ENGINE_RESET_STATIC(FortuneWheel::instance_, nullptr);

namespace {

constexpr int kTickPlayers = 5;
constexpr int kStopDraws = 12;
constexpr int kFreeSpinIndex = 1;
constexpr int kTenXIndex = 3;
constexpr int kGiftIndex = 5;
constexpr int kDuckIndex = 7;
constexpr int kTenXCoins = 2000;
constexpr int kTenXMultiplied = 8000;
constexpr int kMultiplier = 5;
constexpr int kMultipliedFreeSpins = 5;
constexpr float kStopPause = 0.5f;
constexpr float kBalanceCountSeconds = 1.5f;
constexpr float kPanelDelay = 0.5f;
constexpr float kButtonsDelay = 0.25f;
constexpr float kMultiplyCountSeconds = 1.0f;
constexpr float kCloseAfterMultiply = 2.0f;
constexpr float kGiftDelay = 1.0f;
constexpr float kBlinkInterval = 0.2f;
constexpr int kMinBlinks = 10;
constexpr int kMaxBlinks = 30;  // excluded
constexpr float kRunningLightOn = 0.05f;
constexpr float kChasePause = 0.05f;
constexpr float kChaseOn = 0.1f;
constexpr int kChaseStarts[] = {0, 10, 20};

void Show(engine::GameObject* object, bool value) {
    if (engine::IsAlive(object)) object->SetActive(value);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

int FreeSpins() {
    return engine::PlayerPrefs::GetInt(Keys::TotalFreeSpins, 0);
}

AdsManager* FindAdsManager() {
    AdsManager* ads = engine::FindObjectOfType<AdsManager>();
    if (!ads) engine::Debug::Log("Prize wheel: no advertising manager for the video");
    return ads;
}

void ShowPrizeSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

void FortuneWheel::Methods(engine::MethodTable<FortuneWheel>& m) {
    m.Add("SpinBtnPressed", &FortuneWheel::SpinBtnPressed);
    m.Add("onClickSpinNow", &FortuneWheel::onClickSpinNow);
    m.Add("StartSpin", &FortuneWheel::StartSpin);
    m.Add("GivePrize", &FortuneWheel::GivePrize);
    m.Add("WatchVideoToMultiplyReward", &FortuneWheel::WatchVideoToMultiplyReward);
    m.Add("WatchVideoToOpenReward", &FortuneWheel::WatchVideoToOpenReward);
    m.Add("MultiplyReward", &FortuneWheel::MultiplyReward);
    m.Add("OpenGiftBox", &FortuneWheel::OpenGiftBox);
    m.Add("ClosePanel", &FortuneWheel::ClosePanel);
    m.Add("PlayHitClip", &FortuneWheel::PlayHitClip);
    m.Add("SetReward", &FortuneWheel::SetReward);
}

FortuneWheel* FortuneWheel::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<FortuneWheel>();
    return instance_.get();
}

int FortuneWheel::rewardCount() const {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    return config ? static_cast<int>(config->prizes.size()) : 0;
}

int FortuneWheel::PrizeValue(int n) const {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    if (!config || n < 0 || n >= static_cast<int>(config->prizes.size())) return 0;
    return config->prizes[n];
}

std::string FortuneWheel::PriceTextFor(int freeSpins) {
    return freeSpins <= 0 ? "WATCH VIDEO" : std::to_string(freeSpins) + " FREE SPIN LEFT";
}

void FortuneWheel::ChangeActiveStateOfArray(const std::vector<engine::GameObject*>& objects, bool value) {
    for (engine::GameObject* object : objects) Show(object, value);
}

// --- creation -------------------------------------------------------------------------------------------

void FortuneWheel::Awake() {
    instance_ = this;
    if (!engine::PlayerPrefs::HasKey(Keys::TotalFreeSpins))
        engine::PlayerPrefs::SetInt(Keys::TotalFreeSpins, kInitialFreeSpins);
    if (const FortuneWheelConfig* config = FortuneWheelConfig::Instance()) dots = config->illuminatiDots;
    SetCoins(engine::PlayerPrefs::GetInt(Keys::coins, cost));
    if (timer4Spin) timer4Spin->gameObject()->SetActive(true);
    RefreshVideoIcon();
    if (spinButton) spinButton->onClick.AddListener([this] { SpinBtnPressed(); });
    if (TryAgainBtn)
        if (auto* again = TryAgainBtn->GetComponent<engine::Button>())
            again->onClick.AddListener([this] { SpinBtnPressed(); });
    if (spinButton) spinButton->interactable = true;
    spinning = false;

    const int prizes = rewardCount();
    anglePerReward = prizes > 0 ? static_cast<float>(360 / prizes) : 0.0f;
    if (wheelPartsParent) wheelParts = wheelPartsParent->GetComponentsInChildren<WheelPart>(true);
    for (int i = 0; i < prizes && i < static_cast<int>(wheelParts.size()); ++i)
        wheelParts[i]->transform()->SetLocalEulerAngles(
            {0.0f, 0.0f, -static_cast<float>(i) * anglePerReward});

    // The wheel is made while its panel is being shown, before the lamps count as active in the hierarchy:
    // the lamps are those the scene left switched on.
    if (lightsParent)
        for (DotLight* lamp : lightsParent->GetComponentsInChildren<DotLight>(true))
            if (lamp->gameObject()->activeSelf()) lightObjs.push_back(lamp);
    const int lamps = static_cast<int>(lightObjs.size());
    anglePerLight = lamps > 0 ? static_cast<float>(360 / lamps) : 0.0f;
    for (int i = 0; i < lamps; ++i) {
        if (i <= 2 || i == lamps - 1) lightObjs[i]->gameObject()->SetActive(false);
        lightObjs[i]->transform()->SetLocalEulerAngles({0.0f, 0.0f, -static_cast<float>(i) * anglePerLight});
    }

    for (int i = 0; i < kTickPlayers; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        audSource.push_back(source);
    }
    AnimateWheel(true);
    ClosePanel();
}

void FortuneWheel::Start() {
    RefreshPriceText();
    Show(CollectBtn, false);
    Show(TryAgainBtn, false);
    Show(OpenGiftBtn, false);
}

void FortuneWheel::OnEnable() {
    if (!shownOnce_) {
        shownOnce_ = true;
        return;
    }
    // Hidden, the wheel lost its routines: its lamps, and a spin's rotation or stop pause, which would
    // otherwise never grant and leave the spin button and the close button away for good.
    _coins = engine::PlayerPrefs::GetInt(Keys::coins, _coins);
    SetText(coinsText, FortuneWheelConfig::GetValueFormated(_coins));
    switch (phase_) {
        case Phase::Idle:
            AnimateWheel(true);
            break;
        case Phase::Turning:
            AnimateWheel(false);
            StartCoroutine(ContinueRotation());
            break;
        case Phase::Stopped:
            AnimateWheel(false);
            StopSequence();
            break;
    }
}

// --- balance --------------------------------------------------------------------------------------------

void FortuneWheel::SetCoins(int value) {
    _coins = value;
    SetText(coinsText, FortuneWheelConfig::GetValueFormated(value));
    engine::PlayerPrefs::SetInt(Keys::coins, value);
}

void FortuneWheel::AddCoins(long long amount) {
    // Read again: the menu may have paid coins since the wheel last wrote them.
    const long long stored = engine::PlayerPrefs::GetInt(Keys::coins, _coins);
    SetCoins(engine::Mathf::ClampToInt(stored + amount));
}

void FortuneWheel::SaveBalance() {
    SetCoins(engine::PlayerPrefs::GetInt(Keys::coins, _coins));
    engine::PlayerPrefs::Save();
}

void FortuneWheel::OnApplicationPause(bool paused) {
    if (paused) SaveBalance();
}

void FortuneWheel::OnApplicationQuit() {
    SaveBalance();
}

void FortuneWheel::RefreshPriceText() const {
    SetText(PriceText, PriceTextFor(FreeSpins()));
}

void FortuneWheel::RefreshVideoIcon() const {
    Show(VideoIcon, FreeSpins() <= 0);
}

// --- spin -----------------------------------------------------------------------------------------------

void FortuneWheel::SpinBtnPressed() {
    if (spinning) return;  // turning or in its stop pause: nothing to spend
    if (FreeSpins() > 0) {
        onClickSpinNow();
        return;
    }
    if (AdsManager* ads = FindAdsManager())
        ads->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &FortuneWheel::onClickSpinNow));
}

void FortuneWheel::onClickSpinNow() {
    if (spinning) return;
    ClosePanel();
    TimerForSpin::isSpinActivated = false;
    if (FreeSpins() > 0) {
        Progress::AddToInt(Keys::TotalFreeSpins, -1);
        RefreshPriceText();
        RefreshVideoIcon();
    }
    if (spinButton) spinButton->interactable = false;
    StartSpin();
}

void FortuneWheel::StartSpin() {
    if (spinning) return;
    const int k = engine::Random::Range(0, kStopDraws);
    // A gift box still to be granted is paid now; its grant, and a close after a multiplier, must not land
    // in the middle of this spin.
    PayPendingGift();
    CancelInvoke("GivePrize");
    CancelInvoke("ClosePanel");
    AnimateWheel(false);
    FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    if (config) config->DrawSpin();
    const int turns = config ? config->speedMultiplier : 0;
    const float time = config ? static_cast<float>(config->duration) : 0.0f;
    const float target = anglePerReward * static_cast<float>(k) + static_cast<float>(turns) * 360.0f;
    // Set before the routine: hidden, the wheel starts no routine, and its next showing makes this spin.
    PrepareRotation(time, target);
    StartCoroutine(RotateWheel(time, target));
    ChangeActiveStateOfArray(ObjectsToTurnOffOnSpin, false);
}

void FortuneWheel::PrepareRotation(float time, float maxAngle) {
    spinning = true;
    phase_ = Phase::Turning;
    rotationElapsed_ = 0.0f;
    rotationTime_ = time;
    rotationTarget_ = maxAngle;
    rotationStart_ = wheelToRotate ? wheelToRotate->eulerAngles().z : 0.0f;
    rotationSpan_ = maxAngle - rotationStart_;
}

engine::Routine FortuneWheel::RotateWheel(float time, float maxAngle) {
    PrepareRotation(time, maxAngle);
    co_await ContinueRotation();
}

engine::Routine FortuneWheel::ContinueRotation() {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    while (rotationElapsed_ < rotationTime_) {
        const float share = config ? config->animationCurve.Evaluate(rotationElapsed_ / rotationTime_) : 1.0f;
        if (wheelToRotate)
            wheelToRotate->SetEulerAngles({0.0f, 0.0f, rotationStart_ + rotationSpan_ * share});
        rotationElapsed_ += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    if (wheelToRotate) wheelToRotate->SetEulerAngles({0.0f, 0.0f, rotationTarget_});
    phase_ = Phase::Stopped;
    StopSequence();
}

void FortuneWheel::StopSequence() {
    StartCoroutine(ShowHideParticles());
    const int balance = engine::PlayerPrefs::GetInt(Keys::coins, _coins);
    const int target =
        engine::Mathf::ClampToInt(static_cast<long long>(balance) + PrizeValue(SelectedReward()));
    StartCoroutine(CountUp(coinsText, target, kBalanceCountSeconds, balance));
}

engine::Routine FortuneWheel::ShowHideParticles() {
    co_await engine::WaitForSeconds(kStopPause);
    GivePrize();
}

void FortuneWheel::SetSelectedReward(int value) {
    _selectReward = std::clamp(value, 0, std::max(0, rewardCount() - 1));
    SetText(selectedText, spinning ? GetReward(_selectReward) : "");
}

std::string FortuneWheel::GetReward(int n) {
    if (n % 2 == 0) return FortuneWheelConfig::GetValueFormated(PrizeValue(n));
    SetText(PanelStatmentText, "CONGRATS! YOU HAVE WON ");
    switch (n) {
        case kFreeSpinIndex:
            return "FREE SPIN";
        case kTenXIndex:
            return "10X";
        case kGiftIndex:
            return "GIFT BOX";
        case kDuckIndex:
            SetText(PanelStatmentText, " :( BETTER LUCK NEXT TIME");
            return "DUCK";
        default:
            return "";
    }
}

void FortuneWheel::SetReward(int n) {
    if (n == kTenXIndex) {
        AddCoins(kTenXCoins);
    } else if (n == kFreeSpinIndex) {
        Progress::AddToInt(Keys::TotalFreeSpins, 1);
        RefreshPriceText();
    }
}

// --- prize and panel ------------------------------------------------------------------------------------

void FortuneWheel::GrantPrize(int n) {
    const int value = PrizeValue(n);
    if (value != 0)
        AddCoins(value);
    else
        SetReward(n);
}

void FortuneWheel::PayPendingGift() {
    if (!giftPrize_) return;
    const int n = *giftPrize_;
    giftPrize_.reset();
    GrantPrize(n);
    RefreshVideoIcon();
}

void FortuneWheel::GivePrize() {
    // The gift box's re-roll is granted even when the panel was collected in the second before.
    if (giftPrize_) {
        _selectReward = *giftPrize_;
        giftPrize_.reset();
    }
    const int n = SelectedReward();
    SetText(PanelPrizeText, GetReward(n));
    ChangeActiveStateOfArray(ObjectsToTurnOffOnSpin, true);
    AnimateWheel(true);
    spinning = false;
    phase_ = Phase::Idle;
    GrantPrize(n);
    RefreshVideoIcon();
    if (spinButton) spinButton->interactable = true;
    StartCoroutine(OpenPanel(n));
}

engine::Routine FortuneWheel::OpenPanel(int n) {
    if (FinishPanel && FinishPanel->transform()->childCount() > 0)
        FinishPanel->transform()->GetChild(0)->gameObject()->SetActive(true);
    const std::shared_ptr<engine::Sprite> sprite =
        n >= 0 && n < static_cast<int>(PrizesSprites.size()) ? PrizesSprites[n] : nullptr;
    if (PlatformRewardHolder) {
        PlatformRewardHolder->gameObject()->SetActive(true);
        ShowPrizeSprite(PlatformRewardHolder, sprite);
    }
    ShowPrizeSprite(PanelPrizeHolder, sprite);
    Show(ConfettiObj, n != 0 && n != kDuckIndex);
    co_await engine::WaitForSeconds(kPanelDelay);
    Show(FinishPanel, true);
    co_await engine::WaitForSeconds(kButtonsDelay);
    Show(RewardMultiplyBtn, n != kGiftIndex && n != kDuckIndex);
    if (n == kDuckIndex)
        Show(TryAgainBtn, true);
    else if (n == kGiftIndex)
        Show(OpenGiftBtn, true);
    Show(CollectBtn, true);
    if (n == kTenXIndex) StartCoroutine(CountUp(PanelPrizeText, kTenXCoins, kBalanceCountSeconds, 0));
}

void FortuneWheel::WatchVideoToMultiplyReward() {
    if (AdsManager* ads = FindAdsManager())
        ads->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &FortuneWheel::MultiplyReward));
}

void FortuneWheel::WatchVideoToOpenReward() {
    if (AdsManager* ads = FindAdsManager())
        ads->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &FortuneWheel::OpenGiftBox));
}

void FortuneWheel::MultiplyReward() {
    const int n = SelectedReward();
    if (n % 2 == 0) {
        const int value = PrizeValue(n);
        const long long more = static_cast<long long>(kMultiplier) * value;
        StartCoroutine(
            CountUp(PanelPrizeText, engine::Mathf::ClampToInt(more), kMultiplyCountSeconds, value));
        AddCoins(more);
    } else if (n == kTenXIndex) {
        AddCoins(kTenXMultiplied);
        StartCoroutine(
            CountUp(PanelPrizeText, kTenXCoins + kTenXMultiplied, kMultiplyCountSeconds, kTenXCoins));
    } else if (n == kFreeSpinIndex) {
        const int spins = FreeSpins();
        StartCoroutine(CountUp(
            PanelPrizeText, engine::Mathf::ClampToInt(static_cast<long long>(spins) + kMultipliedFreeSpins),
            kMultiplyCountSeconds, spins));
        Progress::AddToInt(Keys::TotalFreeSpins, kMultipliedFreeSpins);
    }
    Show(ConfettiObj, false);
    Show(RewardMultiplyBtn, false);
    Show(OpenGiftBtn, false);
    Invoke("ClosePanel", kCloseAfterMultiply);
}

void FortuneWheel::OpenGiftBox() {
    giftPrize_ = engine::Random::Range(0, rewardCount());
    _selectReward = *giftPrize_;
    Show(RewardMultiplyBtn, false);
    Show(ConfettiObj, false);
    Show(OpenGiftBtn, false);
    if (FinishPanel && FinishPanel->transform()->childCount() > 0)
        FinishPanel->transform()->GetChild(0)->gameObject()->SetActive(false);
    Invoke("GivePrize", kGiftDelay);
}

void FortuneWheel::ClosePanel() {
    SetSelectedReward(0);
    RefreshPriceText();
    Show(CollectBtn, false);
    Show(TryAgainBtn, false);
    Show(OpenGiftBtn, false);
    Show(FinishPanel, false);
}

engine::Routine FortuneWheel::CountUp(engine::Text* l, int targetValue, float incrementTime,
                                      int startingValue) {
    SetText(l, std::to_string(startingValue));
    float elapsed = 0.0f;
    while (elapsed < incrementTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
        const double share = std::min(1.0, static_cast<double>(elapsed) / incrementTime);
        const double value = startingValue + (static_cast<double>(targetValue) - startingValue) * share;
        SetText(l, FortuneWheelConfig::GetValueFormated(static_cast<int>(std::trunc(value))));
    }
    SetText(l, FortuneWheelConfig::GetValueFormated(targetValue));
}

// --- lamps and ticks ------------------------------------------------------------------------------------

void FortuneWheel::AnimateWheel(bool playAnim) {
    StopAllCoroutines();
    for (int i = 0; i < static_cast<int>(lightObjs.size()); ++i) SetLamp(i, false);
    if (playAnim) {
        StartCoroutine(PlayAnimationWhenStationary(dots[0], dots[1]));
        return;
    }
    for (int start : kChaseStarts) StartCoroutine(LightAnimDuringSpinning(start));
}

void FortuneWheel::SetLamp(int index, bool lit) const {
    if (index < 0 || index >= static_cast<int>(lightObjs.size())) return;
    if (engine::SpriteRenderer* sprite = lightObjs[index]->spRend) sprite->sprite = dots[lit ? 1 : 0];
}

engine::Routine FortuneWheel::PlayAnimationWhenStationary(std::shared_ptr<engine::Sprite> sp1,
                                                          std::shared_ptr<engine::Sprite> sp2) {
    co_await engine::WaitForSeconds(kBlinkInterval);
    ++count;
    for (int i = 0; i < static_cast<int>(lightObjs.size()); ++i)
        if (engine::SpriteRenderer* sprite = lightObjs[i]->spRend) sprite->sprite = i % 2 == 0 ? sp1 : sp2;
    if (count < engine::Random::Range(kMinBlinks, kMaxBlinks))
        StartCoroutine(PlayAnimationWhenStationary(sp2, sp1));
    else
        StartCoroutine(SymetricLightMovement(0));
}

engine::Routine FortuneWheel::SymetricLightMovement(int index) {
    if (index >= static_cast<int>(lightObjs.size())) {
        count = 0;
        StartCoroutine(PlayAnimationWhenStationary(dots[0], dots[1]));
        co_return;
    }
    SetLamp(index, true);
    co_await engine::WaitForSeconds(kRunningLightOn);
    SetLamp(index, false);
    co_await engine::NextFrame{};
    StartCoroutine(SymetricLightMovement(index + 1));
}

engine::Routine FortuneWheel::LightAnimDuringSpinning(int index) {
    co_await engine::WaitForSeconds(kChasePause);
    if (index < static_cast<int>(lightObjs.size()) - 1) {
        SetLamp(index, true);
        SetLamp(index + 1, true);
        co_await engine::WaitForSeconds(kChaseOn);
        SetLamp(index, false);
        SetLamp(index + 1, false);
        StartCoroutine(LightAnimDuringSpinning(index + 2));
    } else {
        StartCoroutine(LightAnimDuringSpinning(0));
    }
}

void FortuneWheel::PlayHitClip() {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    for (engine::AudioSource* source : audSource) {
        if (source->isPlaying()) continue;
        source->clip = config ? config->tingSound : nullptr;
        source->Play();
        return;
    }
}

void FortuneWheel::HitStart(engine::SpriteRenderer*) {
    PlayHitClip();
}

}  // namespace Kavrel
