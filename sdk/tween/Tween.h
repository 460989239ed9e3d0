#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "sdk/tween/Ease.h"
#include "sdk/tween/LoopType.h"

namespace engine {
class GameObject;
}

namespace sdk {

class Sequence;
class Tweens;

/// Something that changes over time once a frame: a value tween or a sequence of them. Made by the factories
/// of Tweens; plays at once and, by default, is killed when it completes. The setters return the tween so
/// that calls chain, and are meant for the time before it starts.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// The easing curve of the progress (Tweens::defaultEase for value tweens, Linear for sequences).
    Ptr SetEase(Ease ease);
    /// Eases by a curve: its value at the linear fraction 0..1 is the eased fraction.
    Ptr SetEase(const engine::AnimationCurve& curve);
    /// Seconds to wait before the first loop (negative reads as 0); played once, not per loop.
    Ptr SetDelay(float seconds);
    /// Plays `loops` times (-1: forever; 0 reads as 1) with that behaviour at each loop's end.
    Ptr SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// Runs on unscaled time (on while the game is paused by a time scale of 0) instead of scaled time.
    Ptr SetUpdate(bool ignoreTimeScale);
    /// A name that Tweens::Kill finds it by.
    Ptr SetId(std::string id);
    /// Binds the tween to an object: Tweens::Kill finds it by the object, and it ends by itself once the
    /// object is destroyed. The factories bind their target.
    Ptr SetTarget(engine::Object* target);
    /// Whether completing also kills it (true by default); a tween kept alive can be rewound and played
    /// again.
    Ptr SetAutoKill(bool autoKill);
    /// Value tweens: the end value is an offset from the start value.
    virtual Ptr SetRelative(bool relative = true);
    /// Value tweens: the given end value becomes the start; the value jumps there now and tweens back to the
    /// value it had.
    virtual Ptr From();

    /// Called when the first loop begins, after the delay.
    Ptr OnStart(Callback callback);
    /// Called after every change of the value.
    Ptr OnUpdate(Callback callback);
    /// Called at the end of every loop.
    Ptr OnStepComplete(Callback callback);
    /// Called once, when the last loop ends (or Complete is called).
    Ptr OnComplete(Callback callback);
    /// Called once, when the tween is killed, by itself or otherwise.
    Ptr OnKill(Callback callback);

    /// Stops it for good; with `complete`, it first jumps to its end (OnComplete runs). A second call does
    /// nothing.
    void Kill(bool complete = false);
    /// Jumps to the end and completes; an endless tween ends with its current loop.
    void Complete();
    /// Holds it where it is (a nested tween follows its sequence and ignores this).
    void Pause();
    /// Lets a paused tween go on.
    void Play();
    /// Pause when playing, Play when paused.
    void TogglePause();
    /// Back to the start, paused (values at their start).
    void Rewind();
    /// Back to the start and playing.
    void Restart();

    /// False once killed.
    bool IsActive() const { return !killed_; }
    /// True while active, not paused and not complete.
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    /// True once the delay is over and the first loop has begun.
    bool HasStarted() const { return started_; }
    /// True when part of a sequence (the sequence then drives it).
    bool IsNested() const { return nested_; }
    /// Seconds played after the delay: over every loop, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    /// Seconds of one loop, or of every loop (infinite for an endless tween); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// The number of loops, -1 for endless.
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    float Delay() const { return delay_; }
    /// The id given with SetId, empty without one.
    const std::string& id() const { return id_; }
    /// The bound object, or null when none is bound or it is gone.
    engine::Object* target() const { return target_.get(); }
    /// True when bound to that object or to a component of it (a game object).
    bool IsTargeting(const engine::Object* object) const;

protected:
    Tween();
    /// Called once when the first loop begins: value tweens read their start value here.
    virtual void Startup() {}
    /// Shows the state at `playhead` seconds (0..loop duration) of loop `loop`; yoyo reflection is applied
    /// already.
    virtual void Apply(long long loop, double playhead) = 0;
    /// Called when killed (a sequence kills what it holds).
    virtual void Killed() {}
    /// The eased fraction for a linear one.
    float EaseAt(float fraction) const;
    /// True when a target was bound and is gone: nothing may touch it.
    bool TargetLost() const { return hasTarget_ && !target_; }

    double duration_ = 0.0;  ///< seconds of one loop
    Ease ease_;
    bool started_ = false;

private:
    friend class Sequence;
    friend class Tweens;
    struct Place {
        long long loop;
        double local;
    };

    /// One frame of a free tween (the manager calls it).
    void Advance(double deltaTime);
    /// Moves to `time` seconds from its creation (the delay included) and shows the state there.
    void GotoTime(double time);
    double FullDuration() const;
    Place Locate(double position) const;
    double Playhead(long long loop, double local) const;
    void Fire(const Callback& callback, const char* what);
    void KillNow();
    /// True when the delay and loops may no longer change (started, or laid out in a sequence).
    bool TimingLocked() const;

    std::optional<engine::AnimationCurve> curve_;
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    std::string id_;
    bool hasTarget_ = false;
    engine::Ref<engine::Object> target_;
    const engine::Object* targetKey_ = nullptr;        // identity only, never dereferenced
    const engine::GameObject* targetOwner_ = nullptr;  // the game object of a component target; identity only

    double time_ = 0.0;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    int holdUntilFrame_ = -1;  // the manager skips it while the frame count is not past this

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    Callback onKill_;
};

}  // namespace sdk
