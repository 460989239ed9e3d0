#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class MonoBehaviour;
struct Coroutine;

/// The frame loop and the schedulers behind it: behaviours, invocations, routines and deferred destroys.
class Engine {
public:
    /// The one engine of the process.
    static Engine& Get();

    /// Seconds one headless frame advances (1/60 by default).
    float frameTime = 1.0f / 60.0f;

    /// Runs one frame, in the documented order of phases.
    void Frame();
    /// Runs that many frames.
    void RunFrames(int count);
    /// Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds);

    /// Unloads every scene, drops every schedule and puts time, clock, culture, random and statics back.
    /// The hooks below stay: systems subscribe once and reset their own state through Statics.
    void Reset();

    /// Hooks run at set points of the frame by engine systems (physics, input, UI).
    Event<> frameStarted;  ///< before the scene loads are applied
    Event<> fixedStep;     ///< after FixedUpdate, once per physics step: the physics worlds step here
    Event<> inputPhase;    ///< after the physics steps, before Update: pointer and key events are sent here
    Event<> frameEnded;    ///< after the deferred destroys: per-frame input state is cleared here

    /// Holds back Awake and OnEnable of objects made until the matching End (a scene or template is built).
    void BeginDeferredActivation();
    void EndDeferredActivation();
    bool deferringActivation() const { return deferDepth_ > 0; }
    void AddPendingActivation(GameObject* object);

    void RegisterBehaviour(MonoBehaviour* behaviour);
    void UnregisterBehaviour(MonoBehaviour* behaviour);
    /// The behaviours the frame passes hold: every one registered and not yet gone.
    std::size_t BehaviourCount() const;

    void ScheduleInvoke(MonoBehaviour* target, const std::string& method, float delay, float period);
    void CancelInvokes(const MonoBehaviour* target, const std::string* method);
    bool HasInvokes(const MonoBehaviour* target, const std::string* method) const;
    std::size_t PendingInvokeCount() const;

    Coroutine StartRoutine(MonoBehaviour* owner, Routine routine);
    void StopRoutine(const MonoBehaviour* owner, int id);
    void StopRoutines(const MonoBehaviour* owner);
    bool IsRoutineRunning(int id) const;
    std::size_t RunningRoutineCount() const;

    void ScheduleDestroy(Object* object, float delay);

    /// Application notices, sent to every active behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    /// Runs a callback of a component; an exception escaping it is logged with its text and the frame goes
    /// on.
    template <class F>
    void Guard(const Component* component, const char* callback, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogCallbackException(component, callback, e.what());
        } catch (...) {
            LogCallbackException(component, callback, "unknown exception");
        }
    }

private:
    Engine();
    struct InvokeEntry;
    struct RoutineRecord;
    enum class Phase { Other, Fixed, Update, EndOfFrame };

    void LogCallbackException(const Component* component, const char* callback, const char* what);
    void RunStarts();
    void RunFixedSteps();
    /// Calls one per-frame callback on every started, active and enabled behaviour whose class has it.
    void ForEachBehaviour(const char* callback, void (MonoBehaviour::*method)(), unsigned bit);
    void CallFrameCallback(std::size_t index, const char* callback, void (MonoBehaviour::*method)(),
                           unsigned bit);
    void FireInvokes();
    void ResumeRoutines(Phase phase);
    bool WaitSatisfied(const RoutineRecord& record, Phase phase) const;
    void Resume(RoutineRecord& record);
    void SweepRoutines();
    void RunDestroys(bool all);
    void CompactBehaviours();

    std::vector<MonoBehaviour*> behaviours_;
    // Beside each behaviour, the per-frame callbacks its class was seen to leave empty: the loops read these
    // instead of visiting behaviours that have nothing to do.
    std::vector<unsigned> silentCallbacks_;
    bool behavioursDirty_ = false;
    // For each per-frame callback (by bit number), the places in behaviours_ not known to leave it empty, in
    // order. Places only ever join at the end, until CompactBehaviours makes the lists anew (from behaviours
    // that left, or went silent: `dueStale_`) and moves `layout_` on, as Reset does.
    static constexpr unsigned kFrameCallbacks = 3;
    std::vector<std::uint32_t> due_[kFrameCallbacks];
    bool dueStale_ = false;
    unsigned long long layout_ = 0;
    // The registered behaviours whose Start has not run, in registration order, so that the passes that look
    // for them do not walk every behaviour; null where one started or left.
    std::vector<MonoBehaviour*> unstarted_;
    int runningStarts_ = 0;

    std::vector<std::shared_ptr<InvokeEntry>> invokes_;  // a min-heap on (due, sequence)
    unsigned long long invokeSequence_ = 0;

    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    int nextRoutineId_ = 1;
    int executingRoutines_ = 0;
    Phase phase_ = Phase::Other;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<PendingDestroy> destroys_;

    int deferDepth_ = 0;
    std::vector<Ref<GameObject>> pendingActivation_;
    float fixedAccumulator_ = 0.0f;
};

}  // namespace engine
