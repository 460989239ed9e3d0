// The prize wheel's stop sequence, the grant of the selected prize and the result panel with its
// multiplier, gift-box and try-again offers, and the count-up of numbers on the panel and the balance.
#include "wheel/FortuneWheel.h"

#include <algorithm>
#include <cmath>

#include "common/Keys.h"
#include "common/OwnedAction.h"
#include "common/Progress.h"
#include "common/SceneUi.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "wheel/FortuneWheelConfig.h"

namespace Kavrel {

using SceneUi::SetShown;
using SceneUi::SetText;

namespace {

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

void ShowPrizeSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    // The sprite is set first because SetNativeSize takes its size from it.
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

void FortuneWheel::StopSequence() {
    StartCoroutine(ShowHideParticles());
    // This count is display only: with 300 coins and a prize of 500 the label runs towards 800
    // while the stored balance stays at 300. GivePrize stops it after half a second, and the grant
    // then writes the final figure.
    const int balance = engine::PlayerPrefs::GetInt(Keys::coins, _coins);
    const int target =
        engine::Mathf::ClampToInt(static_cast<long long>(balance) + PrizeValue(SelectedReward()));
    StartCoroutine(CountUp(coinsText, target, kBalanceCountSeconds, balance));
}

engine::Routine FortuneWheel::ShowHideParticles() {
    co_await engine::WaitForSeconds(kStopPause);
    GivePrize();
}

void FortuneWheel::GrantPrize(int n) {
    const int value = PrizeValue(n);
    // Value 0 marks a special prize, which SetReward pays by its index.
    if (value != 0)
        AddCoins(value);
    else
        SetReward(n);
}

void FortuneWheel::PayPendingGift() {
    if (!giftPrize_) return;
    const int n = *giftPrize_;
    // Cleared before the grant, so the same re-roll cannot be paid twice.
    giftPrize_.reset();
    GrantPrize(n);
    RefreshVideoIcon();
}

void FortuneWheel::GivePrize() {
    // The gift box's re-roll is granted even when the panel was collected in the second before.
    if (giftPrize_) {
        // ClosePanel may have set the selection back to 0 since the box was opened, so the re-roll
        // is restored from its own field.
        _selectReward = *giftPrize_;
        giftPrize_.reset();
    }
    const int n = SelectedReward();
    SetText(PanelPrizeText, GetReward(n));
    // The odd segments passing the pointer leave their statement behind; a coin prize is a win whatever
    // passed last.
    if (n % 2 == 0) SetText(PanelStatmentText, kWonStatement);
    ChangeActiveStateOfArray(ObjectsToTurnOffOnSpin, true);
    // Stops all routines, so it must come before OpenPanel is started. It also ends the running
    // balance count before GrantPrize writes the new balance.
    AnimateWheel(true);
    spinning = false;
    GrantPrize(n);
    RefreshVideoIcon();
    if (spinButton) spinButton->interactable = true;
    // Until its offers show, the panel is still to open: hidden in between, the wheel opens it when shown.
    phase_ = Phase::Opening;
    openingPrize_ = n;
    StartCoroutine(OpenPanel(n));
}

// Only shows the prize and pays nothing, so OnEnable can run it again from the start.
engine::Routine FortuneWheel::OpenPanel(int n) {
    // OpenGiftBox hides the prize card, and this brings it back for the re-rolled prize.
    if (FinishPanel && FinishPanel->transform()->childCount() > 0)
        FinishPanel->transform()->GetChild(0)->gameObject()->SetActive(true);
    const std::shared_ptr<engine::Sprite> sprite =
        n >= 0 && n < static_cast<int>(PrizesSprites.size()) ? PrizesSprites[n] : nullptr;
    if (PlatformRewardHolder) {
        PlatformRewardHolder->gameObject()->SetActive(true);
        ShowPrizeSprite(PlatformRewardHolder, sprite);
    }
    ShowPrizeSprite(PanelPrizeHolder, sprite);
    SetShown(ConfettiObj, n != 0 && n != kDuckIndex);
    co_await engine::WaitForSeconds(kPanelDelay);
    SetShown(FinishPanel, true);
    co_await engine::WaitForSeconds(kButtonsDelay);
    // The gift box has its own offer and the duck won nothing, so neither gets the multiplier.
    SetShown(RewardMultiplyBtn, n != kGiftIndex && n != kDuckIndex);
    if (n == kDuckIndex)
        SetShown(TryAgainBtn, true);
    else if (n == kGiftIndex)
        SetShown(OpenGiftBtn, true);
    SetShown(CollectBtn, true);
    // From here on a hidden wheel has no panel left to open.
    phase_ = Phase::Idle;
    // Replaces the "10X" text with a count from 0 to 2000, the coins already granted.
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
    // Relies on the selection still being the granted prize, which holds until ClosePanel resets
    // it.
    const int n = SelectedReward();
    if (n % 2 == 0) {
        const int value = PrizeValue(n);
        const long long more = static_cast<long long>(kMultiplier) * value;
        StartCoroutine(
            CountUp(PanelPrizeText, engine::Mathf::ClampToInt(more), kMultiplyCountSeconds, value));
        AddCoins(more);
    } else if (n == kTenXIndex) {
        // Together with the 2000 from the grant this makes 10000, the figure at which the count
        // ends.
        AddCoins(kTenXMultiplied);
        StartCoroutine(
            CountUp(PanelPrizeText, kTenXCoins + kTenXMultiplied, kMultiplyCountSeconds, kTenXCoins));
    } else if (n == kFreeSpinIndex) {
        // Read before the spins are added, so the count runs from the old number to the new one,
        // for example from 10 to 15.
        const int spins = FreeSpins();
        StartCoroutine(CountUp(
            PanelPrizeText, engine::Mathf::ClampToInt(static_cast<long long>(spins) + kMultipliedFreeSpins),
            kMultiplyCountSeconds, spins));
        Progress::AddToInt(Keys::TotalFreeSpins, kMultipliedFreeSpins);
    }
    SetShown(ConfettiObj, false);
    SetShown(RewardMultiplyBtn, false);
    SetShown(OpenGiftBtn, false);
    // Two seconds leave room for the one-second count to finish. StartSpin cancels this call if a
    // new spin begins first.
    Invoke("ClosePanel", kCloseAfterMultiply);
}

void FortuneWheel::OpenGiftBox() {
    // Any segment can come up, including the duck or another gift box. The index stays in
    // giftPrize_ until GivePrize or, if a spin starts first, PayPendingGift grants it.
    giftPrize_ = engine::Random::Range(0, rewardCount());
    _selectReward = *giftPrize_;
    SetShown(RewardMultiplyBtn, false);
    SetShown(ConfettiObj, false);
    SetShown(OpenGiftBtn, false);
    if (FinishPanel && FinishPanel->transform()->childCount() > 0)
        FinishPanel->transform()->GetChild(0)->gameObject()->SetActive(false);
    Invoke("GivePrize", kGiftDelay);
}

// Leaves giftPrize_ alone, so closing the panel does not lose a gift that is still to be granted.
void FortuneWheel::ClosePanel() {
    SetSelectedReward(0);
    RefreshPriceText();
    SetShown(CollectBtn, false);
    SetShown(TryAgainBtn, false);
    SetShown(OpenGiftBtn, false);
    SetShown(FinishPanel, false);
}

engine::Routine FortuneWheel::CountUp(engine::Text* l, int targetValue, float incrementTime,
                                      int startingValue) {
    SetText(l, std::to_string(startingValue));
    // Recorded for the panel text only, so that OnEnable can show the end value if hiding the
    // wheel cuts the count short. The balance label is restored from the stored coins instead.
    if (l && l == PanelPrizeText) panelCountTarget_ = targetValue;
    float elapsed = 0.0f;
    while (elapsed < incrementTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
        // Capped at 1, so a long frame cannot carry the number past its target. From 0 to 2000 in
        // 1.5 seconds, 0.75 seconds gives a share of 0.5 and shows 1000.
        const double share = std::min(1.0, static_cast<double>(elapsed) / incrementTime);
        const double value = startingValue + (static_cast<double>(targetValue) - startingValue) * share;
        SetText(l, FortuneWheelConfig::GetValueFormated(static_cast<int>(std::trunc(value))));
    }
    // Also covers a count with no duration, which skips the loop.
    SetText(l, FortuneWheelConfig::GetValueFormated(targetValue));
    if (l && l == PanelPrizeText) panelCountTarget_.reset();
}

}  // namespace Kavrel
