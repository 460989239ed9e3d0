// The prize wheel's creation, balance, spin request, rotation, selection and prize kinds.
#include "wheel/FortuneWheel.h"

#include <algorithm>

#include "common/Keys.h"
#include "common/OwnedAction.h"
#include "common/Progress.h"
#include "common/SceneUi.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheelConfig.h"
#include "wheel/TimerForSpin.h"
#include "wheel/WheelPart.h"

namespace Kavrel {

using SceneUi::SetShown;
using SceneUi::SetText;

engine::Ref<FortuneWheel> FortuneWheel::instance_;
ENGINE_RESET_STATIC(FortuneWheel::instance_, nullptr);

namespace {

// Five players let up to five ticks overlap. PlayHitClip takes the first idle one and drops the
// tick when none is idle.
constexpr int kTickPlayers = 5;
// The stop is drawn from 0 to 11, whatever the number of prizes. With 8 prizes, draws 8 to 11 end
// on the same angles as 0 to 3, one full turn further on.
constexpr int kStopDraws = 12;
const char* const kLostStatement = " :( BETTER LUCK NEXT TIME";

}  // namespace

// Reads the stored count on each call and keeps no copy, so free spins added elsewhere count at
// once.
int FortuneWheel::FreeSpins() {
    return engine::PlayerPrefs::GetInt(Keys::TotalFreeSpins, 0);
}

AdsManager* FortuneWheel::FindAdsManager() {
    AdsManager* ads = engine::FindObjectOfType<AdsManager>();
    if (!ads) engine::Debug::Log("Prize wheel: no advertising manager for the video");
    return ads;
}

// GivePrize and ClosePanel are also passed as strings to Invoke and CancelInvoke, so renaming
// either means changing those strings as well.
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

// An index outside the settings gives 0, the same value that marks a special prize. GrantPrize
// then hands it to SetReward, which pays nothing for indices other than 1 and 3.
int FortuneWheel::PrizeValue(int n) const {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    if (!config || n < 0 || n >= static_cast<int>(config->prizes.size())) return 0;
    return config->prizes[n];
}

std::string FortuneWheel::PriceTextFor(int freeSpins) {
    return freeSpins <= 0 ? "WATCH VIDEO" : std::to_string(freeSpins) + " FREE SPIN LEFT";
}

void FortuneWheel::ChangeActiveStateOfArray(const std::vector<engine::GameObject*>& objects, bool value) {
    for (engine::GameObject* object : objects) SetShown(object, value);
}

// --- creation -------------------------------------------------------------------------------------------

void FortuneWheel::Awake() {
    instance_ = this;
    // Only an absent key gets the starting stock. A stored 0 stays 0, so a player who has used up
    // the free spins gets no new ones on the next load.
    if (!engine::PlayerPrefs::HasKey(Keys::TotalFreeSpins))
        engine::PlayerPrefs::SetInt(Keys::TotalFreeSpins, kInitialFreeSpins);
    // Copied before AnimateWheel runs below, because the lamp routines take their unlit and lit
    // sprites from dots.
    if (const FortuneWheelConfig* config = FortuneWheelConfig::Instance()) dots = config->illuminatiDots;
    // Without a stored balance this starts from cost, 300, and SetCoins writes it at once. Later
    // reads of the key then find a value.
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
    // The division is done in whole degrees: 8 prizes give 45, while 7 would give 51 and leave 3
    // degrees uncovered. StartSpin builds its stop angles from the same figure.
    anglePerReward = prizes > 0 ? static_cast<float>(360 / prizes) : 0.0f;
    if (wheelPartsParent) wheelParts = wheelPartsParent->GetComponentsInChildren<WheelPart>(true);
    // Segment i is turned by -i steps, the opposite sign to the stop angle: with 8 prizes segment
    // 2 sits at -90 and draw 2 turns the wheel to +90. The loop ends at the shorter of the two
    // lists, so extra segments keep their scene angle.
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
        // The first three lamps and the last one are switched off but stay in lightObjs. With 30
        // lamps that is 0, 1, 2 and 29. They keep their index and angle, so the light patterns
        // still step through them and the spacing of the others is unchanged.
        if (i <= 2 || i == lamps - 1) lightObjs[i]->gameObject()->SetActive(false);
        lightObjs[i]->transform()->SetLocalEulerAngles({0.0f, 0.0f, -static_cast<float>(i) * anglePerLight});
    }

    for (int i = 0; i < kTickPlayers; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        audSource.push_back(source);
    }
    // Comes after the lamps and sprites are collected, since AnimateWheel works on both.
    AnimateWheel(true);
    ClosePanel();
}

void FortuneWheel::Start() {
    RefreshPriceText();
    SetShown(CollectBtn, false);
    SetShown(TryAgainBtn, false);
    SetShown(OpenGiftBtn, false);
}

void FortuneWheel::OnEnable() {
    // The first showing has nothing to resume: Awake has already started the idle lamps and left
    // the phase at Idle.
    if (!shownOnce_) {
        shownOnce_ = true;
        return;
    }
    // Hidden, the wheel lost its routines: its lamps, and a spin's rotation or stop pause, which would
    // otherwise never grant and leave the spin button and the close button away for good.
    _coins = engine::PlayerPrefs::GetInt(Keys::coins, _coins);
    SetText(coinsText, FortuneWheelConfig::GetValueFormated(_coins));
    // A count on the panel cut short would stand half-way: it shows where it was going.
    if (panelCountTarget_) SetText(PanelPrizeText, FortuneWheelConfig::GetValueFormated(*panelCountTarget_));
    panelCountTarget_.reset();
    switch (phase_) {
        case Phase::Idle:
            AnimateWheel(true);
            break;
        // The elapsed time, start and span are members, so the turn goes on from where it stood. A
        // spin hidden after 4 of 9 seconds still has 5 to run.
        case Phase::Turning:
            AnimateWheel(false);
            StartCoroutine(ContinueRotation());
            break;
        // The stop pause starts again from its beginning. Nothing has been granted in this phase,
        // so the prize is still paid once.
        case Phase::Stopped:
            AnimateWheel(false);
            StopSequence();
            break;
        // The prize was already granted before this phase began, so only the panel is opened
        // again. The index comes from openingPrize_ because ClosePanel resets the selection to 0.
        case Phase::Opening:
            AnimateWheel(true);
            StartCoroutine(OpenPanel(openingPrize_));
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
    // The sum is formed in 64 bits and then limited to the int range. A stored 2147483000 plus
    // 2000 becomes 2147483647 instead of wrapping to a negative balance.
    SetCoins(engine::Mathf::ClampToInt(stored + amount));
}

void FortuneWheel::SaveBalance() {
    // Takes over the stored value before flushing, so a stale _coins cannot overwrite coins paid
    // elsewhere.
    SetCoins(engine::PlayerPrefs::GetInt(Keys::coins, _coins));
    engine::PlayerPrefs::Save();
}

void FortuneWheel::OnApplicationPause(bool paused) {
    if (paused) SaveBalance();
}

void FortuneWheel::OnApplicationQuit() {
    SaveBalance();
}

// The price text and the video icon both follow from the free spin count, and neither updates by
// itself. Code that changes the count has to refresh them.
void FortuneWheel::RefreshPriceText() const {
    SetText(PriceText, PriceTextFor(FreeSpins()));
}

void FortuneWheel::RefreshVideoIcon() const {
    SetShown(VideoIcon, FreeSpins() <= 0);
}

// --- spin -----------------------------------------------------------------------------------------------

void FortuneWheel::SpinBtnPressed() {
    if (spinning) return;  // turning or in its stop pause: nothing to spend
    // With a free spin left the spin starts directly. Otherwise onClickSpinNow is handed over as
    // the reward of the video, and without an advertising manager the press has no effect beyond
    // the log line.
    if (FreeSpins() > 0) {
        onClickSpinNow();
        return;
    }
    if (AdsManager* ads = FindAdsManager())
        ads->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &FortuneWheel::onClickSpinNow));
}

void FortuneWheel::onClickSpinNow() {
    if (spinning) return;
    // Clears the previous result while spinning is still false, so SetSelectedReward empties the
    // reward text instead of showing segment 0.
    ClosePanel();
    TimerForSpin::isSpinActivated = false;
    // A spin paid for by a video normally finds no free spin here and so takes nothing from the
    // count.
    if (FreeSpins() > 0) {
        Progress::AddToInt(Keys::TotalFreeSpins, -1);
        RefreshPriceText();
        RefreshVideoIcon();
    }
    // Stays off until GivePrize switches it on again.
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
    // Has to precede the rotation's StartCoroutine, because it stops every routine of the wheel.
    AnimateWheel(false);
    FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    // The turns and the duration are read just below, and a spin may come before the settings have
    // drawn them in their own Start.
    if (config) config->DrawSpin();
    const int turns = config ? config->speedMultiplier : 0;
    const float time = config ? static_cast<float>(config->duration) : 0.0f;
    // An absolute end angle, not a distance. With 45 degrees per segment, draw 2 and 3 turns it is
    // 90 + 1080 = 1170. Without settings the time and angle are 0, and the wheel goes straight to
    // its stop.
    const float target = anglePerReward * static_cast<float>(k) + static_cast<float>(turns) * 360.0f;
    // Set before the routine: hidden, the wheel starts no routine, and its next showing makes this spin.
    PrepareRotation(time, target);
    StartCoroutine(RotateWheel(time, target));
    ChangeActiveStateOfArray(ObjectsToTurnOffOnSpin, false);
}

// Holds the whole state of a turn in members, so OnEnable can resume it without the routine that
// began it. RotateWheel calls it again with the same values before any time has passed, which
// changes nothing.
void FortuneWheel::PrepareRotation(float time, float maxAngle) {
    spinning = true;
    phase_ = Phase::Turning;
    rotationElapsed_ = 0.0f;
    rotationTime_ = time;
    rotationTarget_ = maxAngle;
    rotationStart_ = wheelToRotate ? wheelToRotate->eulerAngles().z : 0.0f;
    // Measured from where the wheel stands now. From 90 to a target of 1170 the span is 1080, so
    // at a share of 0.5 the wheel is at 90 + 540 = 630.
    rotationSpan_ = maxAngle - rotationStart_;
}

engine::Routine FortuneWheel::RotateWheel(float time, float maxAngle) {
    PrepareRotation(time, maxAngle);
    co_await ContinueRotation();
}

engine::Routine FortuneWheel::ContinueRotation() {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    // The angle is computed afresh from start, span and share in each frame, so rounding does not
    // add up. With a time of 0 the loop is skipped.
    while (rotationElapsed_ < rotationTime_) {
        const float share = config ? config->animationCurve.Evaluate(rotationElapsed_ / rotationTime_) : 1.0f;
        if (wheelToRotate)
            wheelToRotate->SetEulerAngles({0.0f, 0.0f, rotationStart_ + rotationSpan_ * share});
        rotationElapsed_ += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // The last frame rarely falls exactly on the end time, so the final angle is set outright.
    if (wheelToRotate) wheelToRotate->SetEulerAngles({0.0f, 0.0f, rotationTarget_});
    // Set before StopSequence, so a wheel hidden during the pause repeats the pause and not the
    // turn.
    phase_ = Phase::Stopped;
    StopSequence();
}

void FortuneWheel::SetSelectedReward(int value) {
    // The inner max keeps the upper limit at 0 when there are no prizes; std::clamp requires that
    // it is not below the lower one. With 8 prizes, 9 becomes 7 and -1 becomes 0.
    _selectReward = std::clamp(value, 0, std::max(0, rewardCount() - 1));
    SetText(selectedText, spinning ? GetReward(_selectReward) : "");
}

// Even segments are coin prizes and give their value as text; odd ones are the special prizes.
// Calling this for an odd segment also changes the panel's statement, even while the wheel only
// passes over it.
std::string FortuneWheel::GetReward(int n) {
    if (n % 2 == 0) return FortuneWheelConfig::GetValueFormated(PrizeValue(n));
    SetText(PanelStatmentText, kWonStatement);
    switch (n) {
        case kFreeSpinIndex:
            return "FREE SPIN";
        case kTenXIndex:
            return "10X";
        case kGiftIndex:
            return "GIFT BOX";
        case kDuckIndex:
            // Replaces the winning statement set above the switch.
            SetText(PanelStatmentText, kLostStatement);
            return "DUCK";
        default:
            return "";
    }
}

// The gift box and the duck pay nothing here; the box pays through the re-roll in OpenGiftBox. The
// video icon is left to GivePrize and PayPendingGift, which refresh it after the grant.
void FortuneWheel::SetReward(int n) {
    if (n == kTenXIndex) {
        AddCoins(kTenXCoins);
    } else if (n == kFreeSpinIndex) {
        Progress::AddToInt(Keys::TotalFreeSpins, 1);
        RefreshPriceText();
    }
}

}  // namespace Kavrel
