/*
 * Lays tweens and callbacks out on a timeline and plays them as one tween. The building calls pass
 * through Editable or CanAdd and then Add, which keeps items_ sorted by start and duration_ at the
 * latest end. Once started, Tween's clock calls Apply, which compares the new position with
 * playhead_ and drives the children forward or backward through their own GotoTime. Children never
 * advance themselves, and they are killed along with the sequence.
 */
#include "sdk/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"

namespace sdk {

namespace {
// Negative, infinite and not-a-number times all become 0, so they cannot upset the sorting or the
// total length.
double Seconds(float value) {
    return std::isfinite(value) ? std::max(0.0, static_cast<double>(value)) : 0.0;
}
}  // namespace

Sequence::Sequence() = default;

Sequence::SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

bool Sequence::Editable() const {
    if (!started_ && !nested_ && !killed_) return true;
    engine::Debug::LogWarning("Tween: a sequence cannot be changed once it has started or been nested");
    return false;
}

// A null tween is refused without a warning. A tween may sit in one sequence only and must not
// have run yet, since its length and clock belong to the sequence from here on.
bool Sequence::CanAdd(const Tween::Ptr& tween) const {
    if (!Editable() || !tween) return false;
    if (tween.get() == this || tween->nested_ || tween->started_ || tween->killed_) {
        engine::Debug::LogWarning("Tween: only a fresh tween can be added to a sequence");
        return false;
    }
    return true;
}

void Sequence::Add(double start, const Tween::Ptr& tween, Callback callback) {
    Item item;
    item.start = start;
    item.tween = tween;
    item.callback = std::move(callback);
    // Tells items apart when their ends are equal; the backward pass undoes the one added later
    // first.
    item.order = nextOrder_++;
    if (tween) {
        // From here the tween's own Advance, Pause, Complete and Rewind do nothing, and its delay
        // and loops are locked.
        tween->nested_ = true;
        tween->playing_ = true;
        if (tween->loops_ < 0) tween->loops_ = 1;  // the sequence must know how long its parts are
    }
    // Kept in timeline order; equal starts keep the order they were added in.
    const auto at = std::upper_bound(items_.begin(), items_.end(), start,
                                     [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
    lastStart_ = start;
    // FullDuration counts the delay and all loops. Appending 2 s and then 1 s gives starts 0 and 2
    // and a length of 3; inserting 1 s at 0.5 leaves it at 3.
    duration_ = std::max(duration_, tween ? start + tween->FullDuration() : start);
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    duration_ += seconds;
}

Sequence::SequencePtr Sequence::Append(const Tween::Ptr& tween) {
    if (CanAdd(tween)) Add(duration_, tween, {});
    return Self();
}

Sequence::SequencePtr Sequence::Join(const Tween::Ptr& tween) {
    if (CanAdd(tween)) Add(lastStart_, tween, {});
    return Self();
}

Sequence::SequencePtr Sequence::Insert(float time, const Tween::Ptr& tween) {
    if (CanAdd(tween)) Add(Seconds(time), tween, {});
    return Self();
}

Sequence::SequencePtr Sequence::Prepend(const Tween::Ptr& tween) {
    if (CanAdd(tween)) {
        // Shifting comes first, so that the new tween itself stays at 0. Prepending 1 s to a tween
        // at 0..2 moves that one to 1..3.
        Shift(tween->FullDuration());
        Add(0.0, tween, {});
    }
    return Self();
}

Sequence::SequencePtr Sequence::AppendInterval(float seconds) {
    if (Editable()) {
        lastStart_ = duration_;  // a Join after a pause starts with the pause
        duration_ += Seconds(seconds);
    }
    return Self();
}

Sequence::SequencePtr Sequence::PrependInterval(float seconds) {
    if (Editable()) Shift(Seconds(seconds));
    return Self();
}

Sequence::SequencePtr Sequence::AppendCallback(Callback callback) {
    if (callback && Editable()) Add(duration_, nullptr, std::move(callback));
    return Self();
}

Sequence::SequencePtr Sequence::InsertCallback(float time, Callback callback) {
    if (callback && Editable()) Add(Seconds(time), nullptr, std::move(callback));
    return Self();
}

Sequence::SequencePtr Sequence::PrependCallback(Callback callback) {
    if (callback && Editable()) Add(0.0, nullptr, std::move(callback));
    return Self();
}

void Sequence::Apply(long long, double playhead) {
    double p = 0.0;
    if (duration_ > 0.0)
        p = std::clamp(EaseAt(static_cast<float>(playhead / duration_)) * duration_, 0.0, duration_);

    if (p >= playhead_) {
        // Forward: in timeline order, so a tween that follows another starts from where that one ended.
        for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
            // The reference outlives any callback below, because a started sequence refuses new
            // items.
            Item& item = items_[i];
            if (!item.tween) {
                // A step may jump well past the start, so the test is "reached", and fired keeps
                // later steps from calling again.
                if (!item.fired && p >= item.start) {
                    item.fired = true;
                    Fire(item.callback, "sequence callback");
                }
                continue;
            }
            Tween& child = *item.tween;
            if (child.killed_ || p < item.start) continue;
            const double local = std::min(p - item.start, child.FullDuration());
            // A child already at its place is left alone, so a finished one does not raise
            // OnUpdate every frame. One not yet started is driven even when the times agree, or a
            // step landing exactly on its start would not start it.
            if (!child.started_ || child.time_ != local) child.GotoTime(local);
        }
    } else {
        // Backward: latest ends first, so that overlapping tweens of one value unwind to the earliest start.
        std::vector<Item*> order;
        order.reserve(items_.size());
        // Pointers are sorted rather than the items, since items_ must stay in start order for the
        // forward pass.
        for (auto& item : items_) order.push_back(&item);
        std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
            // With tweens at 0..3 and 1..4 on one value, going back to 0 rewinds the second first,
            // so the first writes last and its start value remains.
            if (a->End() != b->End()) return a->End() > b->End();
            return a->order > b->order;
        });
        for (Item* item : order) {
            if (killed_) break;
            if (!item->tween) {
                // Arms the callback again for the next forward pass. A restarting loop goes back
                // to 0 between passes, which is how its callbacks run once per loop.
                if (p <= item->start) item->fired = false;
                continue;
            }
            Tween& child = *item->tween;
            // A child that never started has shown nothing, so there is nothing to undo.
            if (child.killed_ || !child.started_) continue;
            const double local = std::clamp(p - item->start, 0.0, child.FullDuration());
            if (child.time_ != local) child.GotoTime(local);
        }
    }
    playhead_ = p;
}

// Marks the children killed without going through KillNow, so their OnKill callbacks do not run. A
// nested sequence passes the kill on to its own children.
void Sequence::Killed() {
    for (auto& item : items_) {
        if (!item.tween || item.tween->killed_) continue;
        item.tween->killed_ = true;
        item.tween->Killed();
    }
}

}  // namespace sdk
