#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/tween/Ease.h"
#include "sdk/tween/RotateMode.h"
#include "sdk/tween/Sequence.h"
#include "sdk/tween/Tween.h"
#include "sdk/tween/ValueTween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace sdk {

/// The value types a tween can interpolate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, engine::Vector2> ||
    std::same_as<T, engine::Vector3> || std::same_as<T, engine::Color>;

/// The tween manager and the factories. Every free tween advances once a frame (before Update, on scaled time
/// unless set otherwise), in the order the tweens were made; the manager hooks into the frame with the first
/// tween and is cleared whenever the engine puts its statics back.
class Tweens {
public:
    /// The ease of new value tweens.
    static Ease defaultEase;
    /// Whether new tweens are killed when they complete.
    static bool defaultAutoKill;
    /// Scales the time every tween advances by (1: as the clock runs).
    static float timeScale;

    /// A tween of any value through a getter and a setter, e.g. a material colour or a field of view.
    template <TweenValue T>
    static Tween::Ptr To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        if (!getter || !setter) return Dead();
        return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                        duration, defaultEase));
    }

    /// Moves the transform's world position.
    static Tween::Ptr Move(engine::Transform* transform, const engine::Vector3& endValue, float duration);
    /// Moves the transform's position relative to its parent.
    static Tween::Ptr LocalMove(engine::Transform* transform, const engine::Vector3& endValue,
                                float duration);
    static Tween::Ptr Scale(engine::Transform* transform, const engine::Vector3& endValue, float duration);
    /// Scales evenly on all three axes.
    static Tween::Ptr Scale(engine::Transform* transform, float endValue, float duration);
    /// Turns the transform's world rotation to the Euler angles given.
    static Tween::Ptr Rotate(engine::Transform* transform, const engine::Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    /// Turns the rotation relative to the parent to the Euler angles given.
    static Tween::Ptr LocalRotate(engine::Transform* transform, const engine::Vector3& endEuler,
                                  float duration, RotateMode mode = RotateMode::Fast);
    /// Moves a UI rectangle's anchored position.
    static Tween::Ptr AnchorPos(engine::RectTransform* rect, const engine::Vector2& endValue, float duration);
    /// Fades a canvas group's alpha.
    static Tween::Ptr Fade(engine::CanvasGroup* group, float endAlpha, float duration);

    /// Changes the colour of anything with a `color` field or a color()/SetColor pair (UI images and texts,
    /// sprites, lights, materials). Bound to the target when it is a scene object; a target that is not one
    /// (a material) must outlive the tween.
    template <class C>
    static Tween::Ptr Color(C* target, const engine::Color& endValue, float duration) {
        if (!target) return Dead();
        auto tween =
            To<engine::Color>([target] { return ColorOf(*target); },
                              [target](engine::Color c) { SetColorOf(*target, c); }, endValue, duration);
        return Bind(tween, target);
    }
    /// Fades the alpha of the colour of anything Color accepts, leaving its red, green and blue alone.
    template <class C>
    static Tween::Ptr Fade(C* target, float endAlpha, float duration) {
        if (!target) return Dead();
        auto tween = To<float>([target] { return ColorOf(*target).a; },
                               [target](float a) {
                                   engine::Color c = ColorOf(*target);
                                   c.a = a;
                                   SetColorOf(*target, c);
                               },
                               endAlpha, duration);
        return Bind(tween, target);
    }

    /// An empty sequence to fill with Append, Join, Insert...
    static std::shared_ptr<Sequence> NewSequence();
    /// Calls `callback` after `delay` seconds (a tween with nothing to change: it can be killed like one).
    static Tween::Ptr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = false);
    /// Calls `callback` at the first tween update of a later frame.
    static Tween::Ptr NextFrame(Tween::Callback callback);

    /// Kills the free tweens bound to the object (or to a component of it) and returns how many.
    static int Kill(const engine::Object* target, bool complete = false);
    /// Kills the free tweens with that id and returns how many.
    static int Kill(const std::string& id, bool complete = false);
    /// Kills every tween and returns how many.
    static int KillAll(bool complete = false);
    /// Completes the free tweens bound to the object; returns how many.
    static int Complete(const engine::Object* target);
    /// True when a live free tween is bound to the object (or to a component of it).
    static bool IsTweening(const engine::Object* target);
    /// Free tweens alive (playing, paused or kept after completing).
    static int ActiveCount();

    /// Advances every free tween by one frame: scaled by `deltaTime` or, for unscaled ones,
    /// `unscaledDeltaTime`. The frame loop calls it; tests may too.
    static void Update(float deltaTime, float unscaledDeltaTime);
    /// Drops every tween without callbacks (the statics reset does this).
    static void Clear();

private:
    static Tween::Ptr Register(Tween::Ptr tween);
    /// A tween that is dead from the start, for a factory given nothing to work on: calls on it do nothing.
    static Tween::Ptr Dead();

    template <class C>
    static engine::Color ColorOf(const C& target) {
        if constexpr (requires { target.color(); })
            return target.color();
        else
            return target.color;
    }
    template <class C>
    static void SetColorOf(C& target, const engine::Color& c) {
        if constexpr (requires { target.SetColor(c); })
            target.SetColor(c);
        else
            target.color = c;
    }
    template <class C>
    static Tween::Ptr Bind(const Tween::Ptr& tween, C* target) {
        if constexpr (std::is_base_of_v<engine::Object, C>) tween->SetTarget(target);
        return tween;
    }
};

}  // namespace sdk
