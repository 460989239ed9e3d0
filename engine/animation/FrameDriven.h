#pragma once

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"

namespace engine {

/// The live members of one kind of timed component (sources, directors, particle systems) and the engine
/// hook that advances them once per frame.
///
/// Members join while enabled and leave when disabled or destroyed. The hook is subscribed on the first
/// join and stays for the life of the process, as Engine::Reset keeps its hooks; Clear empties the list.
template <class T>
class FrameDriven {
public:
    using Hook = Event<> Engine::*;
    using Step = void (T::*)();

    FrameDriven(Hook hook, Step step, const char* callback) : hook_(hook), step_(step), callback_(callback) {}
    FrameDriven(const FrameDriven&) = delete;
    FrameDriven& operator=(const FrameDriven&) = delete;

    /// Adds a member (a second add of the same one does nothing).
    void Add(T* member) {
        EnsureHooked();
        if (std::find(members_.begin(), members_.end(), member) != members_.end()) return;
        members_.push_back(member);
        ++version_;
    }
    /// Removes a member; an unknown one does nothing.
    void Remove(const T* member) {
        if (std::erase(members_, member) > 0) ++version_;
    }
    void Clear() {
        members_.clear();
        ++version_;
    }
    const std::vector<T*>& members() const { return members_; }

private:
    void EnsureHooked() {
        if (hooked_) return;
        hooked_ = true;
        (Engine::Get().*hook_).Add([this] { StepAll(); });
    }

    // A step may disable, destroy or create members (a director's signal runs game code), so the pass runs
    // over the list as it was before it and skips members that left in the meantime. A member leaves the
    // list before its memory goes, so while the list is unchanged every member is still there; once it
    // changed, a member still listed is the one the pass began with only if its instance id is the same.
    void StepAll() {
        if (members_.empty()) return;
        std::vector<Pass> local;
        std::vector<Pass>& pass = stepping_ ? local : pass_;  // a step that runs a pass of its own
        const bool outer = !stepping_;
        stepping_ = true;
        pass.clear();
        for (T* member : members_) pass.push_back({member, member->GetInstanceID()});
        const unsigned long long before = version_;
        for (const Pass& entry : pass) {
            T* member = entry.member;
            if (version_ != before &&
                (std::find(members_.begin(), members_.end(), member) == members_.end() ||
                 member->GetInstanceID() != entry.id))
                continue;
            if (member->IsDestroyed()) continue;
            Engine::Get().Guard(member, callback_, [this, member] { (member->*step_)(); });
        }
        if (outer) stepping_ = false;
    }

    struct Pass {
        T* member;
        int id;
    };

    Hook hook_;
    Step step_;
    const char* callback_;
    bool hooked_ = false;
    std::vector<T*> members_;
    unsigned long long version_ = 0;  // counts changes of the list, so an unchanged pass needs no lookups
    std::vector<Pass> pass_;          // the outermost pass's copy of the list, kept for its capacity
    bool stepping_ = false;
};

}  // namespace engine
