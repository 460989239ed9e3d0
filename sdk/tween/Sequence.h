#pragma once

#include <memory>
#include <vector>

#include "sdk/tween/Tween.h"

namespace sdk {

/// Tweens and callbacks laid out on one timeline and played as one tween (made by Tweens::NewSequence). A
/// tween added to a sequence is driven by it from then on; each one reads its start value when the timeline
/// first reaches it, so consecutive moves chain. Building calls are meant for the time before the sequence
/// starts; later ones are ignored. Incremental loops of a sequence play as restarts.
class Sequence : public Tween {
public:
    using SequencePtr = std::shared_ptr<Sequence>;

    /// Adds the tween at the end of the timeline.
    SequencePtr Append(const Tween::Ptr& tween);
    /// Adds the tween at the start time of the last thing appended, joined or inserted.
    SequencePtr Join(const Tween::Ptr& tween);
    /// Adds the tween at `time` seconds.
    SequencePtr Insert(float time, const Tween::Ptr& tween);
    /// Moves everything later by the tween's length and adds it at the start.
    SequencePtr Prepend(const Tween::Ptr& tween);
    /// Adds a pause at the end.
    SequencePtr AppendInterval(float seconds);
    /// Moves everything later by `seconds`.
    SequencePtr PrependInterval(float seconds);
    /// Adds a call at the end of the timeline (run each time the timeline passes it going forward).
    SequencePtr AppendCallback(Callback callback);
    /// Adds a call at `time` seconds.
    SequencePtr InsertCallback(float time, Callback callback);
    /// Adds a call at the start.
    SequencePtr PrependCallback(Callback callback);

    /// The number of tweens and callbacks on the timeline.
    int ItemCount() const { return static_cast<int>(items_.size()); }

    /// Use Tweens::NewSequence.
    Sequence();

protected:
    void Apply(long long loop, double playhead) override;
    void Killed() override;

private:
    struct Item {
        double start = 0.0;
        Tween::Ptr tween;  // null for a callback
        Callback callback;
        bool fired = false;  // callbacks: passed in this pass of the timeline
        long long order = 0;
        double End() const { return tween ? start + tween->FullDuration() : start; }
    };

    bool Editable() const;
    bool CanAdd(const Tween::Ptr& tween) const;
    void Add(double start, const Tween::Ptr& tween, Callback callback);
    void Shift(double seconds);
    SequencePtr Self();

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double playhead_ = 0.0;  // where the children were last put
    long long nextOrder_ = 0;
};

}  // namespace sdk
