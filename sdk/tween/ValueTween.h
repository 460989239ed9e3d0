#pragma once

#include <functional>
#include <utility>

#include "sdk/tween/Tween.h"

namespace sdk {

/// A tween of one value of type T (float, Vector2, Vector3, Color) through a getter and a setter: it reads
/// the start value when its first loop begins and writes the eased value between start and end every frame.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// Given the start value and the end value as set, the end value to use (a rotation the shorter way
    /// round).
    using EndRule = std::function<T(const T& start, const T& end)>;

    ValueTween(Getter getter, Setter setter, T endValue, float seconds, Ease ease)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration_ = seconds > 0.0f ? seconds : 0.0;
        ease_ = ease;
    }

    Ptr SetRelative(bool relative = true) override {
        if (!started_ && !from_) relative_ = relative;
        return shared_from_this();
    }

    Ptr From() override {
        if (started_ || from_ || TargetLost() || !getter_ || !setter_) return shared_from_this();
        const T current = getter_();
        start_ = relative_ ? current + end_ : end_;
        end_ = current;
        relative_ = false;
        from_ = true;
        setter_(start_);
        return shared_from_this();
    }

    /// Sets the rule that fixes the end value once the start value is known.
    void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }

    /// The value the tween starts from (known once it has started, or after From).
    const T& startValue() const { return start_; }
    /// The value it ends at (relative and end rules applied once it has started).
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!from_) start_ = getter_ ? getter_() : T{};
        if (relative_) end_ = start_ + end_;
        if (endRule_) end_ = endRule_(start_, end_);
        relative_ = false;
    }

    void Apply(long long loop, double playhead) override {
        if (TargetLost() || !setter_) return;
        const float fraction = duration_ > 0.0 ? static_cast<float>(playhead / duration_) : 1.0f;
        const float eased = EaseAt(fraction);
        const T change = end_ - start_;
        // Incremental loops go on from where the last one ended, by the same change each time.
        const T offset =
            loopType() == LoopType::Incremental ? change * static_cast<float>(loop) : change * 0.0f;
        setter_(start_ + offset + change * eased);
    }

private:
    Getter getter_;
    Setter setter_;
    EndRule endRule_;
    T start_{};
    T end_{};
    bool relative_ = false;
    bool from_ = false;
};

}  // namespace sdk
