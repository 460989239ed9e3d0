/*
 * Runs the panel of a won level: the coin counter and its bounce, the buttons that follow the last
 * coin, and the timed call to GameJamManager. handOverDue_ and buttonsShownAt_ hold game times,
 * negative when nothing is pending or shown, which lets ContinueWin() pick up the same win on
 * another panel from where it stands. In such a takeover Init() copies the look first, and Close()
 * on the old panel comes last, since it wipes both times.
 */
#include "parkingjam/EnvironmentWinPanel.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parkingjam/GameJamManager.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

namespace {
// Seconds from Show() to CompleteNow(), counted whether or not the coins have arrived.
constexpr float kHandOverDelay = 3.0f;
}  // namespace

void EnvironmentWinPanel::Methods(engine::MethodTable<EnvironmentWinPanel>& m) {
    m.Add("CompleteNow", &EnvironmentWinPanel::CompleteNow);
}

// Without a live coin image the coins head for the panel itself.
engine::Vector3 EnvironmentWinPanel::CoinGatherPoint() const {
    return engine::IsAlive(coinImage) ? coinImage->transform()->position() : transform()->position();
}

void EnvironmentWinPanel::Show() {
    if (engine::IsAlive(winCanvas)) winCanvas->SetActive(true);
    // HideWinCanvas() fades this to 0, so a panel shown again needs it restored.
    if (engine::IsAlive(winCanvasGroup)) winCanvasGroup->alpha = 1.0f;
    if (engine::IsAlive(getX3Button)) getX3Button->SetActive(false);
    if (engine::IsAlive(noThanksText)) noThanksText->gameObject()->SetActive(false);
    SetCoinsAmount(0);
    buttonsShownAt_ = -1.0f;
    // A level won again in place before the first hand-over keeps the first one's time: the screen opens
    // once, 3 s after the first win.
    if (handOverDue_ < 0.0f) handOverDue_ = engine::Time::time + kHandOverDelay;
    Invoke("CompleteNow", kHandOverDelay);
}

void EnvironmentWinPanel::CompleteNow() {
    // Cleared before the call, so that a takeover from here on does not schedule the hand-over
    // again.
    handOverDue_ = -1.0f;
    if (GameJamManager::Instance) GameJamManager::Instance->CompleteMethod();
}

namespace {

constexpr float kFade = 0.5f;
constexpr float kNoThanksDelay = 1.5f;

// Shows the graphic and fades it in over `duration`, `elapsed` seconds of that fade being over already;
// `done` runs once it is opaque (at once when the fade is already over, unless `doneWhenOver` is false).
void FadeIn(engine::Graphic* graphic, float duration, float elapsed = 0.0f, sdk::Tween::Callback done = {},
            bool doneWhenOver = true) {
    // A missing graphic counts as one already opaque, so the step that waits for it, such as
    // turning touch on, is not lost.
    if (!engine::IsAlive(graphic)) {
        if (done && doneWhenOver) done();
        return;
    }
    graphic->gameObject()->SetActive(true);
    if (elapsed >= duration) {
        graphic->color.a = 1.0f;
        if (done && doneWhenOver) done();
        return;
    }
    // Picks the fade up at its share: 0.2 s into a 0.5 s fade starts at 0.4 and takes the
    // remaining 0.3 s.
    graphic->color.a = elapsed / duration;
    auto tween = sdk::Tweens::Fade(graphic, 1.0f, duration - elapsed);
    if (done) tween->OnComplete(std::move(done));
}

}  // namespace

void EnvironmentWinPanel::ShowButtons() {
    ShowButtonsFrom(0.0f);
}

// The buttons as they stand `elapsed` seconds after they began to come in. Touch comes back once the x3
// button is opaque; a panel that takes over after that leaves touch as the first one set it.
void EnvironmentWinPanel::ShowButtonsFrom(float elapsed) {
    buttonsShownAt_ = engine::Time::time - elapsed;
    if (engine::IsAlive(getX3Button)) getX3Button->SetActive(true);
    // The last argument is true only for a fresh start. A panel entering at 0.2 s turns touch on
    // when its own fade ends; one entering at 0.8 s leaves touch alone.
    FadeIn(
        getX3Button ? getX3Button->GetComponent<engine::Image>() : nullptr, kFade, elapsed,
        [] { UITouchHandler::Enabled = true; }, elapsed <= 0.0f);
    FadeIn(getX3ButtonText, kFade, elapsed);
    if (elapsed >= kNoThanksDelay) {
        FadeIn(noThanksText, kFade, elapsed - kNoThanksDelay);
        return;
    }
    engine::Ref<engine::Text> text(noThanksText);
    // Counted from the same start: entering at 1.0 s leaves 0.5 s to wait. The panel is the target
    // so that Close() can kill the call.
    sdk::Tweens::DelayedCall(kNoThanksDelay - elapsed, [text] {
        FadeIn(text.get(), kFade);
    })->SetTarget(this);
}

void EnvironmentWinPanel::ContinueWin(const EnvironmentWinPanel& other) {
    const float now = engine::Time::time;
    if (engine::IsAlive(coinsText) && engine::IsAlive(other.coinsText))
        coinsText->text = other.coinsText->text;
    // This panel may have a call of its own pending, which would come on top of the copied one.
    CancelInvoke("CompleteNow");
    handOverDue_ = other.handOverDue_;
    // The due time is absolute: a win due at 13 and taken over at 12 gets a delay of 1 s, and one
    // already overdue gets 0.
    if (handOverDue_ >= 0.0f) Invoke("CompleteNow", std::max(0.0f, handOverDue_ - now));
    if (other.buttonsShownAt_ >= 0.0f) ShowButtonsFrom(now - other.buttonsShownAt_);
}

void EnvironmentWinPanel::Close() {
    CancelInvoke("CompleteNow");
    handOverDue_ = -1.0f;
    buttonsShownAt_ = -1.0f;
    // Reset by hand, since the next line kills the delayed call that would have cleared it, and
    // further bounces would stay blocked.
    isBouncingCoin = false;
    sdk::Tweens::Kill(this);
    // The bounce sequences are tied to the parts' objects, not to the panel, so they need their
    // own Kill(). The casts give the list one element type.
    for (engine::Component* part :
         {static_cast<engine::Component*>(coinsText), static_cast<engine::Component*>(coinImage),
          static_cast<engine::Component*>(getX3ButtonText), static_cast<engine::Component*>(noThanksText),
          static_cast<engine::Component*>(winCanvasGroup)})
        if (engine::IsAlive(part)) sdk::Tweens::Kill(part->gameObject());
    if (engine::IsAlive(getX3Button)) {
        sdk::Tweens::Kill(getX3Button);
        getX3Button->SetActive(false);
    }
    if (engine::IsAlive(noThanksText)) noThanksText->gameObject()->SetActive(false);
    if (engine::IsAlive(winCanvas)) winCanvas->SetActive(false);
}

void EnvironmentWinPanel::HideWinCanvas() {
    isBouncingCoin = false;
    if (!engine::IsAlive(winCanvas)) return;
    engine::Ref<engine::GameObject> canvas(winCanvas);
    if (!engine::IsAlive(winCanvasGroup)) {
        winCanvas->SetActive(false);
        return;
    }
    sdk::Tweens::Fade(winCanvasGroup, 0.0f, 0.5f)->OnComplete([canvas] {
        if (canvas) canvas->SetActive(false);
    });
}

void EnvironmentWinPanel::BounceCoin() {
    // A coin arriving during a bounce starts no second one, which would scale the same parts at
    // the same time.
    if (isBouncingCoin) return;
    isBouncingCoin = true;
    for (engine::Component* part :
         {static_cast<engine::Component*>(coinsText), static_cast<engine::Component*>(coinImage)}) {
        if (!engine::IsAlive(part)) continue;
        auto sequence = sdk::Tweens::NewSequence();
        sequence->Append(sdk::Tweens::Scale(part->transform(), 1.2f, 0.1f));
        sequence->Append(sdk::Tweens::Scale(part->transform(), 1.0f, 0.1f));
        sequence->SetTarget(part->gameObject());
    }
    engine::Ref<EnvironmentWinPanel> self(this);
    // Lasts as long as both halves of the bounce, 0.1 s up and 0.1 s down.
    sdk::Tweens::DelayedCall(0.2f, [self] {
        if (self) self->isBouncingCoin = false;
    })->SetTarget(this);
}

void EnvironmentWinPanel::SetCoinsAmount(int amount) {
    if (engine::IsAlive(coinsText)) coinsText->text = "+" + std::to_string(amount);
}

// Copies visibility, sizes and alpha only; the coin text and the timers are left to ContinueWin().
void EnvironmentWinPanel::Init(const EnvironmentWinPanel& other) {
    if (engine::IsAlive(winCanvas) && engine::IsAlive(other.winCanvas))
        winCanvas->SetActive(other.winCanvas->activeSelf());
    if (engine::IsAlive(winCanvasRect) && engine::IsAlive(other.winCanvasRect))
        winCanvasRect->sizeDelta = other.winCanvasRect->sizeDelta;
    if (engine::IsAlive(winCanvasGroup) && engine::IsAlive(other.winCanvasGroup))
        winCanvasGroup->alpha = other.winCanvasGroup->alpha;
    const std::pair<engine::Text*, const engine::Text*> texts[] = {{perfectText, other.perfectText},
                                                                   {coinsText, other.coinsText},
                                                                   {getX3ButtonText, other.getX3ButtonText},
                                                                   {noThanksText, other.noThanksText}};
    for (const auto& [mine, theirs] : texts)
        if (engine::IsAlive(mine) && engine::IsAlive(theirs)) mine->fontSize = theirs->fontSize;
    if (engine::IsAlive(buttonCollider) && engine::IsAlive(other.buttonCollider)) {
        buttonCollider->size = other.buttonCollider->size;
        buttonCollider->center = other.buttonCollider->center;
    }
}

}  // namespace parkingjam
