/*
 * Builds a tween from the component's scene fields when one is first needed, then passes the
 * control calls on to it. Every method goes through tween(), which hides a killed tween, so each
 * sees either a live one or none. With none, Start (under autoPlay), Play and Restart make a new
 * one, while Pause, Rewind and Complete do nothing.
 */
#include "sdk/tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "sdk/tween/Tweens.h"

namespace sdk {

void TweenAnimation::Methods(engine::MethodTable<TweenAnimation>& m) {
    m.Add("Play", &TweenAnimation::Play);
    m.Add("Pause", &TweenAnimation::Pause);
    m.Add("Restart", &TweenAnimation::Restart);
    m.Add("Rewind", &TweenAnimation::Rewind);
    m.Add("Complete", &TweenAnimation::Complete);
    m.Add("Kill", &TweenAnimation::Kill);
}

// A tween that killed itself on completing is still held in tween_, so the pointer alone does not
// tell whether it can be used.
Tween::Ptr TweenAnimation::tween() const {
    return tween_ && tween_->IsActive() ? tween_ : nullptr;
}

// Reads the fields at this moment: changing one later affects only the next tween made, except
// onComplete.
Tween::Ptr TweenAnimation::Create() {
    engine::Transform* t = transform();
    Tween::Ptr made;
    switch (kind) {
        case Kind::Move:
            made = Tweens::Move(t, endValue, duration);
            break;
        case Kind::LocalMove:
            made = Tweens::LocalMove(t, endValue, duration);
            break;
        case Kind::Scale:
            made = Tweens::Scale(t, endValue, duration);
            break;
        case Kind::Rotate:
            made = Tweens::Rotate(t, endValue, duration);
            break;
        case Kind::LocalRotate:
            made = Tweens::LocalRotate(t, endValue, duration);
            break;
        case Kind::AnchorPos:
            made =
                Tweens::AnchorPos(GetComponent<engine::RectTransform>(), {endValue.x, endValue.y}, duration);
            break;
        case Kind::Color:
            made = Tweens::Color(GetComponent<engine::Graphic>(), endColor, duration);
            break;
        case Kind::Fade:
            // A canvas group wins when the object has both.
            if (auto* group = GetComponent<engine::CanvasGroup>())
                made = Tweens::Fade(group, endAlpha, duration);
            else
                made = Tweens::Fade(GetComponent<engine::Graphic>(), endAlpha, duration);
            break;
    }
    // A missing component yields a dead tween, not null, so the chain can run; tween() then
    // reports none and a later Play tries again.
    made->SetEase(ease)
        ->SetDelay(delay)
        ->SetLoops(loops, loopType)
        ->SetUpdate(ignoreTimeScale)
        ->SetAutoKill(autoKill);
    if (!id.empty()) made->SetId(id);
    if (isRelative) made->SetRelative(true);
    // From moves the value at once, so the object shows the end value during the delay too.
    if (isFrom) made->From();
    // The callback is read when it runs, so a scene may set it after the tween was made.
    engine::Ref<TweenAnimation> self(this);
    made->OnComplete([self] {
        if (self && self->onComplete) self->onComplete();
    });
    return made;
}

void TweenAnimation::Start() {
    // If Play was called before Start, its tween is kept.
    if (autoPlay && !tween()) tween_ = Create();
}

void TweenAnimation::Play() {
    auto live = tween();
    if (!live)
        tween_ = Create();
    else if (live->IsComplete())
        live->Restart();  // kept after completing: play it again
    else
        live->Play();
}

void TweenAnimation::Pause() {
    if (auto live = tween()) live->Pause();
}

void TweenAnimation::Restart() {
    if (auto live = tween())
        live->Restart();
    else
        tween_ = Create();
}

void TweenAnimation::Rewind() {
    if (auto live = tween()) live->Rewind();
}

void TweenAnimation::Complete() {
    if (auto live = tween()) live->Complete();
}

// Kills without completing, so the object stays where the tween left it and onComplete does not
// run.
void TweenAnimation::Kill() {
    if (auto live = tween()) live->Kill();
    tween_.reset();
}

void TweenAnimation::OnDestroy() {
    // The manager holds its own reference, so letting go of tween_ alone would not stop the tween.
    Kill();
}

}  // namespace sdk
