#include "parkingjam/EnvironmentStartPanel.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parkingjam/Level.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

bool EnvironmentStartPanel::StillUp() const {
    return engine::IsAlive(startCanvas) && startCanvas->activeInHierarchy();
}

void EnvironmentStartPanel::ShowStartPanel() {
    if (!engine::IsAlive(startCanvas)) {
        UITouchHandler::Enabled = true;
        return;
    }
    startCanvas->SetActive(true);
    StartCoroutine(Open());
}

engine::Routine EnvironmentStartPanel::Open() {
    engine::Transform* tap = engine::IsAlive(tapToPlayText) ? tapToPlayText->transform() : nullptr;
    if (engine::IsAlive(titleImage)) titleImage->color.a = 0.0f;
    if (tap) tap->SetLocalScale(engine::Vector3::zero());
    if (engine::IsAlive(titleImage)) sdk::Tweens::Fade(titleImage, 1.0f, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    UITouchHandler::Enabled = true;
    if (!tap) co_return;
    sdk::Tweens::Scale(tap, 1.0f, 2.0f)->SetEase(sdk::Ease::OutBack);
    co_await engine::WaitForSeconds(2.0f);
    if (!StillUp()) co_return;
    sdk::Tweens::Scale(tap, shrinkageScale, shrinkageDuration / 2.0f)->SetEase(sdk::Ease::OutSine);
    co_await engine::WaitForSeconds(shrinkageDuration / 2.0f);
    while (StillUp()) {
        sdk::Tweens::Scale(tap, growthScale, growthDuration)->SetEase(growthEasing);
        co_await engine::WaitForSeconds(growthDuration);
        sdk::Tweens::Scale(tap, shrinkageScale, shrinkageDuration)->SetEase(shrinkageEasing);
        co_await engine::WaitForSeconds(shrinkageDuration);
    }
}

void EnvironmentStartPanel::Init(const Level& level) {
    const float w = static_cast<float>(level.size.x);
    const float d = static_cast<float>(level.size.y);
    const float m = std::min(w, d);
    if (engine::IsAlive(startCanvas)) startCanvas->SetActive(true);
    if (engine::IsAlive(startCanvasGroup)) startCanvasGroup->alpha = 1.0f;
    if (engine::IsAlive(startCanvasRect)) startCanvasRect->sizeDelta = {100.0f * w, 100.0f * d};
    if (engine::IsAlive(titleImage))
        engine::RectTransform::Of(titleImage->gameObject())->sizeDelta = {100.0f * m, 50.0f * m};
    if (engine::IsAlive(tapToPlayText)) {
        auto* rect = engine::RectTransform::Of(tapToPlayText->gameObject());
        rect->sizeDelta = {100.0f * m, 20.0f * m};
        tapToPlayText->fontSize = static_cast<int>(rect->sizeDelta.y / 200.0f * 126.0f);
    }
}

void EnvironmentStartPanel::Init(const EnvironmentStartPanel& other) {
    if (engine::IsAlive(startCanvas) && engine::IsAlive(other.startCanvas))
        startCanvas->SetActive(other.startCanvas->activeSelf());
    if (engine::IsAlive(startCanvasGroup) && engine::IsAlive(other.startCanvasGroup))
        startCanvasGroup->alpha = other.startCanvasGroup->alpha;
    if (engine::IsAlive(startCanvasRect) && engine::IsAlive(other.startCanvasRect))
        startCanvasRect->sizeDelta = other.startCanvasRect->sizeDelta;
    if (engine::IsAlive(tapToPlayText) && engine::IsAlive(other.tapToPlayText))
        tapToPlayText->fontSize = other.tapToPlayText->fontSize;
}

void EnvironmentStartPanel::FadeOut(float duration) {
    if (!engine::IsAlive(startCanvasGroup)) return;
    engine::Ref<engine::GameObject> canvas(startCanvas);
    sdk::Tweens::Fade(startCanvasGroup, 0.0f, duration)->OnComplete([canvas] {
        if (canvas) canvas->SetActive(false);
    });
}

void EnvironmentStartPanel::Hide() {
    if (engine::IsAlive(startCanvas)) startCanvas->SetActive(false);
}

}  // namespace parkingjam
