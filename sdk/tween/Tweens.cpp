/*
 * Makes tweens and drives them from one shared list. Each factory builds a value tween or a
 * sequence and passes it to Register, which adds it to the list and hooks Update into the engine's
 * input phase the first time. Update advances the free tweens once a frame and afterwards drops
 * the killed and nested ones; the kill, complete and query calls search the same list. Tweens
 * inside a sequence are skipped throughout, since the sequence drives them.
 */
#include "sdk/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace sdk {

// The ease and auto-kill defaults are copied into a tween when it is made, so changing them leaves
// existing tweens alone; timeScale is read at every update and affects them all.
Ease Tweens::defaultEase = Ease::OutQuad;
bool Tweens::defaultAutoKill = true;
float Tweens::timeScale = 1.0f;

namespace {
struct Registry {
    std::vector<Tween::Ptr> tweens;  // free tweens, in the order they were made
    bool hooked = false;             // the engine's hooks outlive resets, so this stays set
};
// Built on the first call, so it is ready whatever order the static initialisers run in.
Registry& R() {
    static Registry registry;
    return registry;
}

// These reset values repeat the initial ones above; change both together.
ENGINE_RESET_STATIC(Tweens::defaultEase, Ease::OutQuad);
ENGINE_RESET_STATIC(Tweens::defaultAutoKill, true);
ENGINE_RESET_STATIC(Tweens::timeScale, 1.0f);
// The variable exists only so that the registration runs during static initialisation.
const bool clearOnReset = engine::Statics::Register([] { Tweens::Clear(); });

// Each Euler angle the shorter way round from where the rotation starts.
engine::Vector3 ShortestEnd(const engine::Vector3& start, const engine::Vector3& end) {
    // From 350 to 10 the difference is +20, so the end becomes 370 and the turn does not run back
    // through 180. Each axis is treated separately.
    return {start.x + engine::Mathf::DeltaAngle(start.x, end.x),
            start.y + engine::Mathf::DeltaAngle(start.y, end.y),
            start.z + engine::Mathf::DeltaAngle(start.z, end.z)};
}

// Returns true when the target is usable; it logs and returns false only for null.
bool Warn(const void* target, const char* factory) {
    if (target) return true;
    engine::Debug::LogWarning(std::string("Tween: ") + factory + " was given no target");
    return false;
}
}  // namespace

// ---------------------------------------------------------------- factories

Tween::Ptr Tweens::Move(engine::Transform* transform, const engine::Vector3& endValue, float duration) {
    if (!Warn(transform, "Move")) return Dead();
    // The lambdas capture a raw pointer. Binding the target is what ends the tween once the
    // transform is destroyed, so the SetTarget call must stay; the factories below rely on the
    // same.
    return To<engine::Vector3>([transform] { return transform->position(); },
                               [transform](engine::Vector3 v) { transform->SetPosition(v); }, endValue,
                               duration)
        ->SetTarget(transform);
}

Tween::Ptr Tweens::LocalMove(engine::Transform* transform, const engine::Vector3& endValue, float duration) {
    if (!Warn(transform, "LocalMove")) return Dead();
    return To<engine::Vector3>([transform] { return transform->localPosition(); },
                               [transform](engine::Vector3 v) { transform->SetLocalPosition(v); }, endValue,
                               duration)
        ->SetTarget(transform);
}

Tween::Ptr Tweens::Scale(engine::Transform* transform, const engine::Vector3& endValue, float duration) {
    if (!Warn(transform, "Scale")) return Dead();
    return To<engine::Vector3>([transform] { return transform->localScale(); },
                               [transform](engine::Vector3 v) { transform->SetLocalScale(v); }, endValue,
                               duration)
        ->SetTarget(transform);
}

Tween::Ptr Tweens::Scale(engine::Transform* transform, float endValue, float duration) {
    return Scale(transform, engine::Vector3(endValue, endValue, endValue), duration);
}

Tween::Ptr Tweens::Rotate(engine::Transform* transform, const engine::Vector3& endEuler, float duration,
                          RotateMode mode) {
    if (!Warn(transform, "Rotate")) return Dead();
    // Built directly instead of through To, because the end rule is set on the ValueTween and To
    // returns only a Tween pointer.
    auto tween = std::make_shared<ValueTween<engine::Vector3>>(
        [transform] { return transform->eulerAngles(); },
        [transform](engine::Vector3 v) { transform->SetRotation(engine::Quaternion::Euler(v)); }, endEuler,
        duration, defaultEase);
    // With this rule a turn from 0 to 360 has a difference of 0 and does not move; full turns need
    // another mode.
    if (mode == RotateMode::Fast) tween->SetEndRule(ShortestEnd);
    return Register(tween)->SetTarget(transform);
}

Tween::Ptr Tweens::LocalRotate(engine::Transform* transform, const engine::Vector3& endEuler, float duration,
                               RotateMode mode) {
    if (!Warn(transform, "LocalRotate")) return Dead();
    auto tween = std::make_shared<ValueTween<engine::Vector3>>(
        [transform] { return transform->localEulerAngles(); },
        [transform](engine::Vector3 v) { transform->SetLocalRotation(engine::Quaternion::Euler(v)); },
        endEuler, duration, defaultEase);
    // The start comes from the local angles, so the shorter way is measured relative to the
    // parent.
    if (mode == RotateMode::Fast) tween->SetEndRule(ShortestEnd);
    return Register(tween)->SetTarget(transform);
}

Tween::Ptr Tweens::AnchorPos(engine::RectTransform* rect, const engine::Vector2& endValue, float duration) {
    if (!Warn(rect, "AnchorPos")) return Dead();
    return To<engine::Vector2>([rect] { return rect->anchoredPosition; },
                               [rect](engine::Vector2 v) { rect->anchoredPosition = v; }, endValue, duration)
        ->SetTarget(rect);
}

Tween::Ptr Tweens::Fade(engine::CanvasGroup* group, float endAlpha, float duration) {
    if (!Warn(group, "Fade")) return Dead();
    return To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha,
                     duration)
        ->SetTarget(group);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    // Register returns the base type, so the typed pointer is kept here for the caller.
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

Tween::Ptr Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    // An empty sequence has no length of its own, so it completes when the delay is over. If
    // defaultAutoKill is false it stays in the list after the call.
    auto sequence = NewSequence();
    sequence->SetDelay(delay);
    sequence->SetUpdate(ignoreTimeScale);
    return sequence->OnComplete(std::move(callback));
}

Tween::Ptr Tweens::NextFrame(Tween::Callback callback) {
    auto sequence = NewSequence();
    // Update skips the tween while this is not below the frame count: made in frame 10, it is
    // skipped in frame 10 even if that frame's update is still to come, and runs in frame 11.
    sequence->holdUntilFrame_ = engine::Time::frameCount;
    return sequence->OnComplete(std::move(callback));
}

// ---------------------------------------------------------------- the manager

Tween::Ptr Tweens::Register(Tween::Ptr tween) {
    Registry& r = R();
    // A second hook would advance every tween twice a frame.
    if (!r.hooked) {
        r.hooked = true;
        engine::Engine::Get().inputPhase.Add(
            [] { Update(engine::Time::deltaTime, engine::Time::unscaledDeltaTime); });
    }
    // Set before the tween is returned, so a SetAutoKill chained by the caller wins.
    tween->autoKill_ = defaultAutoKill;
    // The list shares ownership, so a caller may ignore the returned pointer and the tween still
    // plays.
    r.tweens.push_back(tween);
    return tween;
}

Tween::Ptr Tweens::Dead() {
    // Not registered: nothing drives it, and every control call on it returns at once.
    auto tween = std::make_shared<Sequence>();
    // The flag is set directly, so no callback runs. Returning a real object instead of null lets
    // callers chain setters without a check.
    tween->killed_ = true;
    return tween;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    Registry& r = R();
    if (r.tweens.empty()) return;
    // timeScale multiplies both clocks: a frame of 0.02 s at 0.5 advances tweens by 0.01 s, and 0
    // stops the unscaled ones as well.
    const double scaled = static_cast<double>(deltaTime) * timeScale;
    const double unscaled = static_cast<double>(unscaledDeltaTime) * timeScale;
    // A snapshot: callbacks may make, kill or clear tweens; new ones wait for the next frame.
    const std::vector<Tween::Ptr> snapshot = r.tweens;
    for (const auto& tween : snapshot) {
        // Checked at each tween's turn, since a callback earlier in this pass may have killed it
        // or put it in a sequence. Advancing a nested one here would move it twice.
        if (tween->killed_ || tween->nested_) continue;
        if (tween->holdUntilFrame_ >= engine::Time::frameCount) continue;
        try {
            tween->Advance(tween->ignoreTimeScale_ ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A getter or setter that throws would throw every frame: the tween ends here.
            engine::Debug::LogException(std::string("Exception in tween: ") + e.what());
            tween->KillNow();
        } catch (...) {
            engine::Debug::LogException("Exception in tween: unknown exception");
            tween->KillNow();
        }
    }
    // Removal waits until the pass is over. A tween killed between updates therefore stays in the
    // list until the next one, which is why the searches below test IsActive.
    std::erase_if(R().tweens, [](const Tween::Ptr& t) { return t->killed_ || t->nested_; });
}

void Tweens::Clear() {
    // The tweens are not marked killed, so OnKill does not run and a pointer held elsewhere still
    // reports IsActive.
    R().tweens.clear();
}

namespace {
template <class Match>
int KillWhere(Match match, bool complete) {
    // Collected first: a kill's callbacks may change the list.
    std::vector<Tween::Ptr> found;
    // Paused tweens and those kept after completing are collected too.
    for (const auto& tween : R().tweens)
        if (tween->IsActive() && !tween->IsNested() && match(*tween)) found.push_back(tween);
    for (const auto& tween : found) tween->Kill(complete);
    // Counts the tweens matched. If the first one's callback kills the second, the second Kill
    // does nothing but the result is still 2.
    return static_cast<int>(found.size());
}
}  // namespace

int Tweens::Kill(const engine::Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.IsTargeting(target); }, complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;  // tweens without an id are not a group
    return KillWhere([&id](const Tween& t) { return t.id() == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    // Tweens made by callbacks during the kills are not in the collected list and survive.
    return KillWhere([](const Tween&) { return true; }, complete);
}

// Tweens kept alive after completing are skipped, so they are neither completed again nor counted.
// As in KillWhere, matches are collected before any callback can change the list.
int Tweens::Complete(const engine::Object* target) {
    if (!target) return 0;
    std::vector<Tween::Ptr> found;
    for (const auto& tween : R().tweens)
        if (tween->IsActive() && !tween->IsNested() && !tween->IsComplete() && tween->IsTargeting(target))
            found.push_back(tween);
    for (const auto& tween : found) tween->Complete();
    return static_cast<int>(found.size());
}

// A paused tween, or one kept after completing, also counts as tweening.
bool Tweens::IsTweening(const engine::Object* target) {
    if (!target) return false;
    return std::any_of(R().tweens.begin(), R().tweens.end(), [target](const Tween::Ptr& t) {
        return t->IsActive() && !t->IsNested() && t->IsTargeting(target);
    });
}

// The list size would be too high, as it can still hold killed or nested tweens awaiting the next
// update.
int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(R().tweens.begin(), R().tweens.end(), [](const Tween::Ptr& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

}  // namespace sdk
