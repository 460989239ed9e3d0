#include "parkingjam/EnvironmentWinPanel.h"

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

void EnvironmentWinPanel::Methods(engine::MethodTable<EnvironmentWinPanel>& m) {
    m.Add("CompleteNow", &EnvironmentWinPanel::CompleteNow);
}

engine::Vector3 EnvironmentWinPanel::CoinGatherPoint() const {
    return engine::IsAlive(coinImage) ? coinImage->transform()->position() : transform()->position();
}

void EnvironmentWinPanel::Show() {
    if (engine::IsAlive(winCanvas)) winCanvas->SetActive(true);
    if (engine::IsAlive(winCanvasGroup)) winCanvasGroup->alpha = 1.0f;
    if (engine::IsAlive(getX3Button)) getX3Button->SetActive(false);
    if (engine::IsAlive(noThanksText)) noThanksText->gameObject()->SetActive(false);
    SetCoinsAmount(0);
    Invoke("CompleteNow", 3.0f);
}

void EnvironmentWinPanel::CompleteNow() {
    if (GameJamManager::Instance) GameJamManager::Instance->CompleteMethod();
}

namespace {

void FadeIn(engine::Graphic* graphic, float duration, sdk::Tween::Callback done = {}) {
    if (!engine::IsAlive(graphic)) {
        if (done) done();
        return;
    }
    graphic->gameObject()->SetActive(true);
    graphic->color.a = 0.0f;
    auto tween = sdk::Tweens::Fade(graphic, 1.0f, duration);
    if (done) tween->OnComplete(std::move(done));
}

}  // namespace

void EnvironmentWinPanel::ShowButtons() {
    if (engine::IsAlive(getX3Button)) getX3Button->SetActive(true);
    FadeIn(getX3Button ? getX3Button->GetComponent<engine::Image>() : nullptr, 0.5f,
           [] { UITouchHandler::Enabled = true; });
    FadeIn(getX3ButtonText, 0.5f);
    engine::Ref<engine::Text> text(noThanksText);
    sdk::Tweens::DelayedCall(1.5f, [text] { FadeIn(text.get(), 0.5f); })->SetTarget(this);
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
    sdk::Tweens::DelayedCall(0.2f, [self] {
        if (self) self->isBouncingCoin = false;
    })->SetTarget(this);
}

void EnvironmentWinPanel::SetCoinsAmount(int amount) {
    if (engine::IsAlive(coinsText)) coinsText->text = "+" + std::to_string(amount);
}

void EnvironmentWinPanel::Init(const EnvironmentWinPanel& other) {
    if (engine::IsAlive(winCanvas) && engine::IsAlive(other.winCanvas))
        winCanvas->SetActive(other.winCanvas->activeSelf());
    if (engine::IsAlive(winCanvasRect) && engine::IsAlive(other.winCanvasRect))
        winCanvasRect->sizeDelta = other.winCanvasRect->sizeDelta;
    if (engine::IsAlive(winCanvasGroup) && engine::IsAlive(other.winCanvasGroup))
        winCanvasGroup->alpha = other.winCanvasGroup->alpha;
    if (engine::IsAlive(coinsText) && engine::IsAlive(other.coinsText))
        coinsText->fontSize = other.coinsText->fontSize;
    if (engine::IsAlive(buttonCollider) && engine::IsAlive(other.buttonCollider)) {
        buttonCollider->size = other.buttonCollider->size;
        buttonCollider->center = other.buttonCollider->center;
    }
}

}  // namespace parkingjam
