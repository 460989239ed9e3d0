#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Arg.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class MonoBehaviour;

/// Whether a director runs.
enum class PlayState { Paused, Playing };
/// What a director does when its time reaches the duration.
enum class DirectorWrapMode {
    Hold,  ///< stays at the end, still playing
    Loop,  ///< starts over; the signals fire again
    None   ///< stops (raising stopped) and goes back to the start
};
/// Which clock moves a director.
enum class DirectorUpdateMode { DSPClock, GameTime, UnscaledGameTime, Manual };

/// Plays a timeline (a cutscene): time runs from 0 to the duration, and signals placed on it call
/// operations by name as time passes them, each once per pass.
///
/// A signal calls an operation of a behaviour (CallByName), sends a message to an object (SendMessage) or
/// runs a callback. The director moves in its update mode's clock once per frame, after the physics steps
/// and before Update; a signal at the start fires in the first frame it plays. Disabling the director or
/// hiding its object stops it; enabling it again plays it when it plays on awake.
class PlayableDirector : public Behaviour {
public:
    ~PlayableDirector() override;

    /// Length of the timeline in seconds.
    double duration = 0.0;
    /// Where Play starts from.
    double initialTime = 0.0;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    /// Raised when the director starts playing (also when resumed by Play).
    Event<PlayableDirector*> played;
    /// Raised when it pauses.
    Event<PlayableDirector*> paused;
    /// Raised when it stops: by Stop, at the end with wrap mode None, or when disabled while running.
    Event<PlayableDirector*> stopped;

    /// A signal that calls a behaviour's operation by name at `time`.
    void AddSignal(double time, MonoBehaviour* target, const std::string& method, const Arg& arg = {});
    /// A signal that sends a message to every behaviour of an object at `time`.
    void AddSignal(double time, GameObject* receiver, const std::string& method, const Arg& arg = {});
    /// A signal that runs a callback at `time`.
    void AddSignal(double time, std::function<void()> action);
    void ClearSignals() { signals_.clear(); }
    int signalCount() const { return static_cast<int>(signals_.size()); }
    /// Number of signals fired since the last reset.
    int firedSignalCount() const { return firedCount_; }

    /// Plays from the initial time, or goes on from where Pause held it. Nothing happens on a disabled
    /// director.
    void Play();
    /// Holds time where it is.
    void Pause();
    /// Goes on after Pause.
    void Resume();
    /// Stops and goes back to the initial time; raises stopped when it was running or paused.
    void Stop();
    /// Fires the signals due at the current time without moving it (manual update mode).
    void Evaluate();

    PlayState state() const { return state_; }
    /// True between Play and Stop (playing or paused).
    bool isRunning() const { return running_; }
    double time() const { return time_; }
    /// Moves time, clamped to 0..duration; signals before it count as passed, the others fire again.
    void SetTime(double seconds);

    /// Engine use: moves time by one frame and fires the signals it passes.
    void Advance();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    struct Signal {
        double time = 0.0;
        Ref<MonoBehaviour> target;
        Ref<GameObject> receiver;
        std::string method;
        Arg arg;
        std::function<void()> action;
        bool fired = false;
    };
    void Insert(Signal signal);
    /// Fires, in time order, the signals not yet fired at or before `upTo`; false when a signal stopped,
    /// restarted or destroyed the director.
    bool FireDue(double upTo);
    void Rearm(double from);

    std::vector<Signal> signals_;
    PlayState state_ = PlayState::Paused;
    bool running_ = false;
    double time_ = 0.0;
    int playFrame_ = -1;
    unsigned long long cycle_ = 0;  // changes whenever time jumps, so a firing pass knows to give up
    int firedCount_ = 0;
};

}  // namespace engine
