/*
 * Drives the game loop: a frame advances the clock by frameTime, then runs starts, fixed steps,
 * updates, timed calls, routines and destroys in a set order. Behaviours, invokes, routines and
 * destroys sit in lists that game code can change from inside the callbacks being run. Removal
 * therefore often only marks or nulls an entry, and the real clean-up waits: CompactBehaviours
 * runs at the end of the frame, SweepRoutines once no routine is executing. Walks over behaviours
 * go by index, and layout_ tells a frame walk that the places have moved.
 */
#include "engine/Engine.h"

#include <cxxabi.h>
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/text/CultureInfo.h"
#include "engine/time/Clock.h"

namespace engine {

// One pending timed call. It is shared by pointer so that FireInvokes can take it off the heap,
// run it and put the same entry back if it repeats.
struct Engine::InvokeEntry {
    Ref<MonoBehaviour> target;
    std::string method;
    // Compared with Time::time, which is scaled, so a time scale of zero holds the call back.
    double due;
    float period;  // negative: once
    // Breaks ties between equal due times and tells calls made during the current firing phase
    // from older ones.
    unsigned long long sequence;
    // A mark rather than a removal: taking an entry out of the middle would break the heap order.
    bool cancelled = false;
};

// Owns one started coroutine from StartRoutine until SweepRoutines or Reset erases it.
struct Engine::RoutineRecord {
    Ref<MonoBehaviour> owner;
    const MonoBehaviour* ownerKey;  // identity only, never dereferenced
    Routine::Handle handle;
    int id;
    bool stopped = false;
    bool finished = false;
    // The frame and phase of the last suspension. WaitSatisfied needs them so that a wait is not
    // met by the very moment in which it began.
    int suspendedFrame = 0;
    bool suspendedAtEndOfFrame = false;
    bool suspendedInFixed = false;
    // Destroys the coroutine frame with the locals in it, so a record must not be erased while its
    // routine is running.
    ~RoutineRecord() {
        if (handle) handle.destroy();
    }
};

namespace {

// Turns a type_info name into a bare class name: the demangled "engine::GameObject" becomes
// "GameObject". If demangling fails, the raw name is used.
std::string Demangle(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    // __cxa_demangle allocates with malloc, so the text is released with free, which accepts null
    // as well.
    std::free(text);
    const auto colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}
}  // namespace

Engine& Engine::Get() {
    // Never destroyed: scene objects torn down at process exit may still call in.
    static Engine* engine = new Engine;
    return *engine;
}

Engine::Engine() = default;

// Builds one line such as "Exception in Player.Start: bad index". A null component is allowed and
// is reported as "Component", which happens when a routine's owner is already gone.
void Engine::LogCallbackException(const Component* component, const char* callback, const char* what) {
    std::string className = "Component";
    if (auto* mb = dynamic_cast<const MonoBehaviour*>(component))
        className = mb->ClassName();
    else if (component)
        className = Demangle(typeid(*component).name());
    // A ClassName of plain "MonoBehaviour" says nothing about the derived class, so the runtime
    // type is used instead.
    if (auto* mb = dynamic_cast<const MonoBehaviour*>(component); mb && className == "MonoBehaviour")
        className = Demangle(typeid(*mb).name());
    Debug::LogException("Exception in " + className + "." + callback + ": " + what);
}

// ---------------------------------------------------------------- deferred activation

void Engine::BeginDeferredActivation() {
    // Calls nest: only the End that brings the depth back to zero activates the waiting objects.
    ++deferDepth_;
}

void Engine::EndDeferredActivation() {
    // An End without a Begin is ignored, since the depth must not go below zero.
    if (deferDepth_ == 0) return;
    if (--deferDepth_ > 0) return;
    // Awake and OnEnable in creation order, each object as a whole, as a loaded scene gets them.
    auto pending = std::move(pendingActivation_);
    // The list was moved out first, so objects queued during the activations go to a fresh list
    // and not into the one being walked.
    pendingActivation_.clear();
    for (auto& ref : pending)
        if (GameObject* go = ref.get()) go->ActivateComponents();
}

void Engine::AddPendingActivation(GameObject* object) {
    // An object queued twice would be activated twice, so a repeat is dropped and the first place
    // in the order is kept.
    for (const auto& ref : pendingActivation_)
        if (ref.get() == object) return;
    pendingActivation_.emplace_back(object);
}

// ---------------------------------------------------------------- behaviours

void Engine::RegisterBehaviour(MonoBehaviour* behaviour) {
    // Registering again does nothing; a second entry would give the behaviour each callback twice.
    if (behaviour->registered_) return;
    behaviour->registered_ = true;
    const auto index = static_cast<std::uint32_t>(behaviours_.size());
    // The slot lets UnregisterBehaviour find the entry without a search. CompactBehaviours must
    // update it whenever the entry moves.
    behaviour->registrySlot_ = behaviours_.size();
    behaviours_.push_back(behaviour);
    // A parallel array: entry i holds the flags of behaviours_[i], so a silent behaviour can be
    // skipped without touching its memory. Both arrays must grow, shrink and move together.
    silentCallbacks_.push_back(behaviour->silentFrame_);
    // A set bit means the behaviour does not answer that callback. With flags 0b001 it is left out
    // of due_[0] and added to the other lists. Indices are appended in rising order, which keeps
    // each due list in registration order.
    for (unsigned slot = 0; slot < kFrameCallbacks; ++slot)
        if (!(behaviour->silentFrame_ & (1u << slot))) due_[slot].push_back(index);
    if (!behaviour->started_) {
        behaviour->unstartedSlot_ = unstarted_.size();
        unstarted_.push_back(behaviour);
    }
}

// Nulls the entries instead of erasing them, so the indices held by a running walk and by the due
// lists stay right until the next compaction.
void Engine::UnregisterBehaviour(MonoBehaviour* behaviour) {
    if (!behaviour->registered_) return;
    behaviour->registered_ = false;
    // The slots are checked against the lists: a Reset in between emptied them.
    if (const std::size_t slot = behaviour->registrySlot_;
        slot < behaviours_.size() && behaviours_[slot] == behaviour)
        behaviours_[slot] = nullptr;
    behavioursDirty_ = true;
    if (const std::size_t slot = behaviour->unstartedSlot_;
        slot < unstarted_.size() && unstarted_[slot] == behaviour)
        unstarted_[slot] = nullptr;
}

// Skips the places nulled since the last compaction, so the size of the list would be too high.
std::size_t Engine::BehaviourCount() const {
    return static_cast<std::size_t>(
        std::count_if(behaviours_.begin(), behaviours_.end(), [](const MonoBehaviour* b) { return b; }));
}

// Closes the gaps and rebuilds the due lists. For example [A, null, C] becomes [A, C], and C's
// slot changes from 2 to 1. The order of the survivors is kept, and with it the order of
// callbacks.
void Engine::CompactBehaviours() {
    if (!behavioursDirty_ && !dueStale_) return;
    if (behavioursDirty_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (!behaviours_[i]) continue;
            behaviours_[kept] = behaviours_[i];
            behaviours_[kept]->registrySlot_ = kept;
            silentCallbacks_[kept] = silentCallbacks_[i];
            ++kept;
        }
        behaviours_.resize(kept);
        silentCallbacks_.resize(kept);
        behavioursDirty_ = false;
    }
    // The due lists hold indices, so they are rebuilt after any move. A stale list alone also
    // brings us here, to drop the behaviours that have turned silent.
    for (unsigned slot = 0; slot < kFrameCallbacks; ++slot) {
        auto& due = due_[slot];
        due.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (!(silentCallbacks_[i] & (1u << slot))) due.push_back(static_cast<std::uint32_t>(i));
    }
    dueStale_ = false;
    // Tells a ForEachBehaviour further up the call stack that its indices no longer match.
    ++layout_;
}

// Gives Start to the waiting behaviours that are active. Inactive ones keep their place and are
// tried again on a later pass.
void Engine::RunStarts() {
    if (unstarted_.empty()) return;
    // Behaviours registered by a Start are in this pass too, as they come after it in the order.
    ++runningStarts_;
    // The size is read again each time round, and access is by index because a Start may grow the
    // list and move its storage.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        MonoBehaviour* b = unstarted_[i];
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a pass nested inside this Start can't start the same behaviour
        // again.
        b->started_ = true;
        unstarted_[i] = nullptr;
        Guard(b, "Start", [b] { b->Start(); });
    }
    if (runningStarts_ > 0) --runningStarts_;  // a Start may have reset the engine
    // Only the outermost pass closes the gaps; a nested one would shift entries under the loop of
    // its caller.
    if (runningStarts_ == 0) {
        std::size_t kept = 0;
        for (MonoBehaviour* b : unstarted_) {
            if (!b || b->started_) continue;
            b->unstartedSlot_ = kept;
            unstarted_[kept++] = b;
        }
        unstarted_.resize(kept);
    }
}

void Engine::CallFrameCallback(std::size_t i, const char* callback, void (MonoBehaviour::*method)(),
                               unsigned bit) {
    // The range check matters when a callback has reset the engine and the list is now shorter.
    // The flags are tested before the behaviour is loaded.
    if (i >= behaviours_.size() || (silentCallbacks_[i] & bit)) return;
    MonoBehaviour* b = behaviours_[i];
    // Checked at the moment of the call, because an earlier callback in the same pass may have
    // destroyed or disabled this one.
    if (!b || !b->started_ || !b->isActiveAndEnabled()) return;
    Guard(b, callback, [b, method] { (b->*method)(); });
    // The call may have destroyed it (its slot is then cleared) or reset the engine, never moved it.
    if (i < behaviours_.size() && behaviours_[i] == b && (b->silentFrame_ & bit)) {
        // The behaviour's own flag was found set after the call, so the place is marked silent. It
        // stays in the due list until the next compaction, and the test at the top skips it
        // meanwhile.
        silentCallbacks_[i] |= bit;
        dueStale_ = true;
    }
}

void Engine::ForEachBehaviour(const char* callback, void (MonoBehaviour::*method)(), unsigned bit) {
    // The pass is a walk of the whole list in order that skips the silent ones; the list of places that may
    // answer (in the same order) lets it go straight to those. Behaviours registered during the pass are not
    // in it, as they come after every place it began with.
    const std::size_t count = behaviours_.size();
    // Turns the bit back into a list number: bit 4 gives index 2. This is a reference to the live
    // list, so its starting length is fixed below to keep newcomers out.
    const std::vector<std::uint32_t>& due = due_[std::countr_zero(bit)];
    const std::size_t dueCount = due.size();
    const unsigned long long layout = layout_;
    // Behaviours lie wherever they were allocated: asking for the ones a few places on while this one runs
    // keeps a long list from waiting on memory one behaviour at a time.
    constexpr std::size_t kAhead = 8;
    for (std::size_t p = 0; p < dueCount; ++p) {
        if (p + kAhead < dueCount) {
            // The behaviour's own fields and its flags may lie a line or two past its start.
            // (A destroyed behaviour's place is empty until the frame ends.)
            if (const MonoBehaviour* next = behaviours_[due[p + kAhead]]) {
                __builtin_prefetch(next);
                __builtin_prefetch(&next->started_);
                __builtin_prefetch(&next->silentFrame_);
            }
        }
        const std::size_t i = due[p];
        CallFrameCallback(i, callback, method, bit);
        if (layout_ != layout) {
            // A call reset the engine or ran a frame of its own: the places moved, so the walk goes on over
            // the whole list from the next one.
            for (std::size_t j = i + 1; j < count && j < behaviours_.size(); ++j)
                CallFrameCallback(j, callback, method, bit);
            return;
        }
    }
}

// ---------------------------------------------------------------- invocation

namespace {
// The standard heap keeps the largest element in front, so the comparison is reversed to bring up
// the earliest due time. Of two entries due at 2.0 with sequences 5 and 3, the one with 3 comes
// first.
struct HeapOrder {
    template <class P>
    bool operator()(const P& a, const P& b) const {
        if (a->due != b->due) return a->due > b->due;
        return a->sequence > b->sequence;
    }
};
}  // namespace

// Queues a call by method name. A dead target is ignored silently, while an unknown method name
// gives a warning.
void Engine::ScheduleInvoke(MonoBehaviour* target, const std::string& method, float delay, float period) {
    if (!IsAlive(target)) return;
    if (!target->HasMethod(method)) {
        Debug::LogWarning(std::string("Trying to Invoke method: ") + target->ClassName() + "." + method +
                          " couldn't be called.");
        return;
    }
    auto entry = std::make_shared<InvokeEntry>();
    entry->target = target;
    entry->method = method;
    // A negative delay counts as zero, so no entry starts out due before the current time.
    // FireInvokes relies on that when it stops at the first new entry.
    entry->due = Time::time + std::max(0.0f, delay);
    entry->period = period > 0.0f ? period : -1.0f;
    entry->sequence = ++invokeSequence_;
    invokes_.push_back(std::move(entry));
    std::push_heap(invokes_.begin(), invokes_.end(), HeapOrder{});
}

// A null method stands for all methods of the target. The entries stay in the heap until they are
// popped or FireInvokes trims it.
void Engine::CancelInvokes(const MonoBehaviour* target, const std::string* method) {
    for (auto& entry : invokes_)
        if (entry->target.get() == target && (!method || entry->method == *method)) entry->cancelled = true;
}

bool Engine::HasInvokes(const MonoBehaviour* target, const std::string* method) const {
    for (const auto& entry : invokes_)
        if (!entry->cancelled && entry->target.get() == target && (!method || entry->method == *method))
            return true;
    return false;
}

std::size_t Engine::PendingInvokeCount() const {
    std::size_t n = 0;
    for (const auto& entry : invokes_)
        if (!entry->cancelled && entry->target) ++n;
    return n;
}

void Engine::FireInvokes() {
    const unsigned long long lastBeforePhase = invokeSequence_;
    const double now = Time::time;
    std::vector<std::shared_ptr<InvokeEntry>> again;
    while (!invokes_.empty()) {
        const auto& top = invokes_.front();
        // Calls scheduled from here on wait for the next frame, so a method that invokes itself
        // with no delay can't loop forever. Stopping at the first such entry loses no older one:
        // new entries are due now or later, and ties go to the lower sequence.
        if (top->due > now || top->sequence > lastBeforePhase) break;
        std::pop_heap(invokes_.begin(), invokes_.end(), HeapOrder{});
        // Off the heap and held by its own pointer before the call, since the method may schedule
        // more and reorder the heap.
        std::shared_ptr<InvokeEntry> entry = std::move(invokes_.back());
        invokes_.pop_back();
        MonoBehaviour* target = entry->target.get();
        if (entry->cancelled || !target) continue;
        Guard(target, entry->method.c_str(), [&] { target->CallByName(entry->method, {}); });
        if (entry->period > 0.0f && !entry->cancelled && entry->target) {
            // Counted from the old due time, not from now, so the rhythm does not drift: due at
            // 1.0 with a period of 0.5, the next is 1.5 even if this frame was at 1.01. After a
            // long frame the missed calls are made up one per frame.
            entry->due += entry->period;
            again.push_back(std::move(entry));
        }
    }
    // Repeating calls come back with a fresh sequence so that one frame never runs the same call twice.
    for (auto& entry : again) {
        entry->sequence = ++invokeSequence_;
        invokes_.push_back(std::move(entry));
        std::push_heap(invokes_.begin(), invokes_.end(), HeapOrder{});
    }
    // Drop cancelled entries now and then so the heap stays small.
    if (invokes_.size() > 64) {
        const auto before = invokes_.size();
        std::erase_if(invokes_, [](const auto& e) { return e->cancelled || !e->target; });
        // Erasing breaks the heap order, so it is rebuilt, but only if something was taken out.
        if (invokes_.size() != before) std::make_heap(invokes_.begin(), invokes_.end(), HeapOrder{});
    }
}

// ---------------------------------------------------------------- routines

Coroutine Engine::StartRoutine(MonoBehaviour* owner, Routine routine) {
    // An empty routine gives a default Coroutine and leaves no record.
    if (!routine.valid()) return {};
    auto record = std::make_unique<RoutineRecord>();
    record->owner = owner;
    record->ownerKey = owner;
    // The handle passes to the record, whose destructor now frees it.
    record->handle = routine.Release();
    record->id = nextRoutineId_++;
    RoutineRecord* raw = record.get();
    routines_.push_back(std::move(record));
    // The first part runs at once, inside this call, up to its first wait. A routine that ends
    // there returns id 0.
    Resume(*raw);
    return Coroutine{raw->finished ? 0 : raw->id};
}

// Runs one routine up to its next wait or its end. An exception, whether handed back through error
// or thrown directly, is logged here and does not reach the caller.
void Engine::Resume(RoutineRecord& record) {
    // Records are heap-held and never freed while a routine runs (see SweepRoutines), so `record` stays
    // valid.
    std::exception_ptr error;
    // While this is above zero SweepRoutines frees nothing, so a routine may stop itself or
    // others.
    ++executingRoutines_;
    bool ended = false;
    try {
        ended = ResumeRoutine(record.handle, error);
    } catch (...) {
        error = std::current_exception();
        ended = true;
    }
    --executingRoutines_;
    if (error) {
        try {
            // Rethrown because an exception_ptr gives no access to what() by itself.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            LogCallbackException(record.owner.get(), "routine", e.what());
        } catch (...) {
            LogCallbackException(record.owner.get(), "routine", "unknown exception");
        }
    }
    if (ended) {
        record.finished = true;
        return;
    }
    // Not reached by an ended routine. What is noted here belongs to the wait just begun.
    record.suspendedFrame = Time::frameCount;
    record.suspendedAtEndOfFrame = phase_ == Phase::EndOfFrame;
    record.suspendedInFixed = phase_ == Phase::Fixed;
}

// Decides whether a suspended routine may go on in this phase. Fixed-step and end-of-frame waits
// answer to their own phase, the others to Update in a later frame.
bool Engine::WaitSatisfied(const RoutineRecord& record, Phase phase) const {
    // A routine may be waiting inside another one, so the wait that counts is that of the
    // innermost.
    const WaitState& state = InnermostRoutine(record.handle).promise().wait;
    const bool laterFrame = Time::frameCount > record.suspendedFrame;
    // A routine that suspends in Update of frame 10 goes on at the end of frame 10. One that
    // suspends in the end-of-frame phase of frame 10 waits for frame 11, or it would be resumed
    // again at once.
    if (std::holds_alternative<wait::EndOfFrame>(state))
        return phase == Phase::EndOfFrame && (laterFrame || !record.suspendedAtEndOfFrame);
    if (std::holds_alternative<wait::FixedUpdate>(state))
        return phase == Phase::Fixed && (laterFrame || !record.suspendedInFixed);
    if (phase != Phase::Update || !laterFrame) return false;
    if (std::holds_alternative<wait::NextFrame>(state)) return true;
    if (auto* s = std::get_if<wait::Seconds>(&state)) return Time::time >= s->until;
    if (auto* s = std::get_if<wait::Realtime>(&state)) return Time::realtimeSinceStartup >= s->until;
    // An empty condition counts as met, so the routine is not left hanging.
    if (auto* u = std::get_if<wait::Until>(&state)) return !u->done || u->done();
    if (auto* c = std::get_if<wait::Custom>(&state)) return !c->instruction || !c->instruction->keepWaiting();
    return false;
}

void Engine::ResumeRoutines(Phase phase) {
    // Kept so that a pass nested inside another one puts back the phase of its caller.
    const Phase previous = phase_;
    phase_ = phase;
    // A wait condition is game code: it may hide, stop or destroy owners, so no record (nor the condition
    // being called) may be freed, nor the list shifted under this loop, until the pass is over.
    ++executingRoutines_;
    // Routines started during the pass are left out, as they have already run their first part in
    // StartRoutine.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineRecord* record = routines_[i].get();
        if (record->stopped || record->finished || !record->owner) continue;
        bool ready = false;
        try {
            ready = WaitSatisfied(*record, phase);
        } catch (const std::exception& e) {
            LogCallbackException(record->owner.get(), "routine wait", e.what());
            record->finished = true;
        } catch (...) {
            LogCallbackException(record->owner.get(), "routine wait", "unknown exception");
            record->finished = true;
        }
        // Tested again because the wait condition itself may have stopped the routine or destroyed
        // its owner.
        if (ready && !record->stopped && record->owner) Resume(*record);
    }
    --executingRoutines_;
    phase_ = previous;
    SweepRoutines();
}

void Engine::SweepRoutines() {
    if (executingRoutines_ > 0) return;  // never free a frame that is running
    std::erase_if(routines_, [](const auto& r) { return r->stopped || r->finished || !r->owner; });
}

// Matches on ownerKey, so a routine can still be stopped when the reference to its owner no longer
// resolves. The id alone is not enough: it must belong to this owner.
void Engine::StopRoutine(const MonoBehaviour* owner, int id) {
    for (auto& r : routines_)
        if (r->id == id && r->ownerKey == owner) r->stopped = true;
    // Frees the record now, or leaves it to the end of the pass when called from inside a routine.
    SweepRoutines();
}

void Engine::StopRoutines(const MonoBehaviour* owner) {
    for (auto& r : routines_)
        if (r->ownerKey == owner) r->stopped = true;
    SweepRoutines();
}

// An id whose record was already swept gives false, the same as a finished one.
bool Engine::IsRoutineRunning(int id) const {
    for (const auto& r : routines_)
        if (r->id == id) return !r->stopped && !r->finished && r->owner;
    return false;
}

std::size_t Engine::RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_)
        if (!r->stopped && !r->finished && r->owner) ++n;
    return n;
}

// ---------------------------------------------------------------- destroy

void Engine::ScheduleDestroy(Object* object, float delay) {
    // Without a delay the due time is -1, which lies before any game time, so the object goes at
    // the next RunDestroys. The weak reference lets it be destroyed earlier by other means.
    destroys_.push_back({Ref<Object>(object), delay > 0.0f ? Time::time + delay : -1.0});
}

// Destroys what is due, or the whole list when asked to.
void Engine::RunDestroys(bool all) {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    if (all ||
        std::all_of(destroys_.begin(), destroys_.end(), [](const auto& d) { return d.due <= Time::time; })) {
        // Everything is due (the usual case): the list is taken whole rather than copied.
        due.swap(destroys_);
    } else {
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) (d.due <= Time::time ? due : later).push_back(std::move(d));
        destroys_ = std::move(later);
    }
    // The list being walked is separate from destroys_, so an object that schedules more destroys
    // while it goes down only adds to the next run.
    for (auto& d : due)
        if (Object* object = d.object.get()) Object::DestroyImmediate(object);
    // The room is kept for the next burst when the destroys did not schedule more.
    due.clear();
    if (destroys_.empty()) destroys_.swap(due);
}

// ---------------------------------------------------------------- notices

void Engine::SendApplicationPause(bool paused) {
    // Set before the notices go out, so listeners and behaviours that read it see the new value.
    Application::isPaused = paused;
    Application::pauseChanged.Invoke(paused);
    // By index with a fresh size, so a behaviour registered by a callback gets the notice too.
    // Unlike the frame callbacks, this does not wait for Start.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        MonoBehaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled())
            Guard(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void Engine::SendApplicationFocus(bool focused) {
    Application::isFocused = focused;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        MonoBehaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled())
            Guard(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    }
}

void Engine::SendApplicationQuit() {
    Application::quitting.Invoke();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        MonoBehaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled()) Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

// ---------------------------------------------------------------- the frame

void Engine::RunFixedSteps() {
    // The cap limits how many steps one slow frame can bring, and it is scaled because deltaTime
    // is.
    fixedAccumulator_ += std::min(Time::deltaTime, Time::maximumDeltaTime * Time::timeScale);
    const float step = Time::fixedDeltaTime;
    if (step <= 0.0f || Time::timeScale <= 0.0f) return;
    const float frameDelta = Time::deltaTime;
    // With 0.05 seconds saved up and a step of 0.02, two steps run and 0.01 is carried to the next
    // frame. The small margin keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ + 1e-6f >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedTimeStep = true;
        // Inside a step deltaTime is the step length, so code that multiplies by it works in both
        // kinds of update. The frame's value is put back after the loop.
        Time::deltaTime = step;
        Time::fixedTime += step;
        ForEachBehaviour("FixedUpdate", &MonoBehaviour::FixedUpdate, MonoBehaviour::kFixedUpdate);
        fixedStep.Invoke();
        ResumeRoutines(Phase::Fixed);
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;
}

// Runs one frame. The order is a contract for game code: physics before input, input before
// Update, timed calls and routines between Update and LateUpdate, destroys near the end.
void Engine::Frame() {
    // The clock moves first, so everything in this frame sees the same time. The length comes from
    // frameTime and not from a wall clock, which makes runs repeatable.
    Time::unscaledDeltaTime = frameTime;
    Time::deltaTime = frameTime * Time::timeScale;
    Time::unscaledTime += frameTime;
    Time::realtimeSinceStartup += frameTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    frameStarted.Invoke();
    SceneManager::ApplyPendingLoads();
    MainThreadQueue::Drain();
    RunStarts();
    RunFixedSteps();
    inputPhase.Invoke();
    RunStarts();  // behaviours switched on by physics or input get Start before their first Update
    ForEachBehaviour("Update", &MonoBehaviour::Update, MonoBehaviour::kUpdate);
    FireInvokes();
    ResumeRoutines(Phase::Update);
    ForEachBehaviour("LateUpdate", &MonoBehaviour::LateUpdate, MonoBehaviour::kLateUpdate);
    // Catches behaviours switched on during Update or LateUpdate, so they don't wait for the next
    // frame.
    RunStarts();
    ResumeRoutines(Phase::EndOfFrame);
    // After the last routines, so an object destroyed without a delay still lives through the rest
    // of its frame.
    RunDestroys(false);
    if (behavioursDirty_ || dueStale_) CompactBehaviours();
    frameEnded.Invoke();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Engine::RunSeconds(float seconds) {
    // Half a frame is taken off to absorb rounding. One second at 1/60 runs 60 frames: after 59
    // the clock is at 0.983, below the limit of 0.992, and after 60 it is past it.
    const double end = Time::realtimeSinceStartup + seconds - frameTime * 0.5;
    while (Time::realtimeSinceStartup < end) Frame();
}

// Returns the engine and the global services to their start state, as between two tests.
void Engine::Reset() {
    // Comes first, while the lists still exist, so that objects going down can unregister
    // themselves; whatever they leave behind is cleared next.
    SceneManager::UnloadAll();
    invokes_.clear();
    routines_.clear();
    executingRoutines_ = 0;
    phase_ = Phase::Other;
    destroys_.clear();
    behaviours_.clear();
    silentCallbacks_.clear();
    behavioursDirty_ = false;
    for (auto& due : due_) due.clear();
    dueStale_ = false;
    // Counted up and not set to zero, so a walk that is under way when the reset happens notices
    // the change.
    ++layout_;
    unstarted_.clear();
    runningStarts_ = 0;
    pendingActivation_.clear();
    deferDepth_ = 0;
    fixedAccumulator_ = 0.0f;
    frameTime = 1.0f / 60.0f;
    MainThreadQueue::Clear();
    SceneManager::Reset();
    Time::Reset();
    Application::Reset();
    Random::Reset();
    Clock::Reset();
    CultureInfo::Reset();
    Statics::ResetAll();
}

}  // namespace engine
