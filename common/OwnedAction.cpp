/*
 * Ties a stored function to a scene object's life through a shared life record, which is consulted
 * at each call in place of the raw owner pointer.
 */
#include "common/OwnedAction.h"

#include <utility>

OwnedAction::OwnedAction(const engine::Object* owner, std::function<void()> action)
    : ownerLife_(owner && !owner->IsDestroyed() ? owner->Life() : nullptr), action_(std::move(action)) {}

OwnedAction OwnedAction::Unowned(std::function<void()> action) {
    OwnedAction result;
    result.action_ = std::move(action);
    result.unowned_ = true;
    return result;
}

bool OwnedAction::IsAlive() const {
    if (!action_) return false;
    // A null or already destroyed owner left ownerLife_ null, so without unowned_ the action
    // counts as dead.
    return unowned_ || (ownerLife_ && ownerLife_->object != nullptr);
}

bool OwnedAction::operator()() const {
    if (!IsAlive()) return false;
    // A copy, so that the function may replace the action it was called through.
    const std::function<void()> action = action_;
    action();
    return true;
}
