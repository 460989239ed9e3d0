/*
 * Sizes the start panel to the level and plays its opening, a timeline kept in the Open() routine.
 * openedAt_ holds the game time at which that timeline began, so another panel can copy the look
 * through Init() and enter the same timeline at the same point. The routine also turns touch input
 * on, and its pulse runs until the canvas is no longer active.
 */
#include "parkingjam/EnvironmentStartPanel.h"

#include <algorithm>

#include "engine/Time.h"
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
    // With no canvas there is no opening to wait for, so touch comes on at once.
    if (!engine::IsAlive(startCanvas)) {
        UITouchHandler::Enabled = true;
        return;
    }
    startCanvas->SetActive(true);
    StartCoroutine(Open(0.0f));
}

// With the default durations the title fades until 0.5 s, the tap text grows until 2.5 s, shrinks
// until 2.8 s and then pulses. A non-zero elapsed skips the stages already over: at 1.0 the fade
// is left out, touch comes on at once and the growth gets the remaining 1.5 s.
engine::Routine EnvironmentStartPanel::Open(float elapsed) {
    constexpr float kTitleFade = 0.5f;
    constexpr float kGrowEnd = kTitleFade + 2.0f;
    // Backdated, so that a further takeover still measures from the first opening.
    openedAt_ = engine::Time::time - elapsed;
    engine::Transform* tap = engine::IsAlive(tapToPlayText) ? tapToPlayText->transform() : nullptr;
    if (elapsed <= 0.0f) {
        if (engine::IsAlive(titleImage)) titleImage->color.a = 0.0f;
        if (tap) tap->SetLocalScale(engine::Vector3::zero());
    }
    if (elapsed < kTitleFade) {
        if (engine::IsAlive(titleImage)) sdk::Tweens::Fade(titleImage, 1.0f, kTitleFade - elapsed);
        co_await engine::WaitForSeconds(kTitleFade - elapsed);
    }
    UITouchHandler::Enabled = true;
    if (!tap) co_return;
    if (elapsed < kGrowEnd) {
        // The max() allows for time this run has itself spent on the fade: entering at 0.2 waits
        // 0.3 s there and then still has the full 2 s to grow.
        const float left = kGrowEnd - std::max(elapsed, kTitleFade);
        sdk::Tweens::Scale(tap, 1.0f, left)->SetEase(sdk::Ease::OutBack);
        co_await engine::WaitForSeconds(left);
        if (!StillUp()) co_return;
    }
    const float shrinkEnd = kGrowEnd + shrinkageDuration / 2.0f;
    if (elapsed < shrinkEnd) {
        const float left = shrinkEnd - std::max(elapsed, kGrowEnd);
        sdk::Tweens::Scale(tap, shrinkageScale, left)->SetEase(sdk::Ease::OutSine);
        co_await engine::WaitForSeconds(left);
    }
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
    // The title and tap text follow the shorter side. For a 6 by 8 level the canvas is 600 by 800,
    // the title 600 by 300, and the tap text 120 high with a font size of 75, cut down from 75.6.
    const float m = std::min(w, d);
    openedAt_ = -1.0f;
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
    // The active state is copied first because StillUp() below depends on it.
    if (engine::IsAlive(startCanvas) && engine::IsAlive(other.startCanvas))
        startCanvas->SetActive(other.startCanvas->activeSelf());
    if (engine::IsAlive(startCanvasGroup) && engine::IsAlive(other.startCanvasGroup))
        startCanvasGroup->alpha = other.startCanvasGroup->alpha;
    if (engine::IsAlive(startCanvasRect) && engine::IsAlive(other.startCanvasRect))
        startCanvasRect->sizeDelta = other.startCanvasRect->sizeDelta;
    if (engine::IsAlive(tapToPlayText) && engine::IsAlive(other.tapToPlayText)) {
        tapToPlayText->fontSize = other.tapToPlayText->fontSize;
        tapToPlayText->transform()->SetLocalScale(other.tapToPlayText->transform()->localScale());
    }
    if (engine::IsAlive(titleImage) && engine::IsAlive(other.titleImage))
        titleImage->color.a = other.titleImage->color.a;
    openedAt_ = -1.0f;
    if (other.openedAt_ >= 0.0f && other.StillUp() && StillUp())
        StartCoroutine(Open(engine::Time::time - other.openedAt_));
}

void EnvironmentStartPanel::FadeOut(float duration) {
    if (!engine::IsAlive(startCanvasGroup)) return;
    engine::Ref<engine::GameObject> canvas(startCanvas);
    sdk::Tweens::Fade(startCanvasGroup, 0.0f, duration)->OnComplete([canvas] {
        if (canvas) canvas->SetActive(false);
    });
}

void EnvironmentStartPanel::Hide() {
    openedAt_ = -1.0f;
    if (engine::IsAlive(startCanvas)) startCanvas->SetActive(false);
}

}  // namespace parkingjam
