#pragma once

#include <vector>

#include "classic/play/LoseReason.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace sdk {
class CarController;
}

namespace classic {

class BusStopAreaScript;
class BusStopScript;
class SensorScript;

/// Runs one classic level: places the player's vehicle, keeps the lives and the time limit, walks the player
/// through the stops and ends in a win or a failure (which a continue or a skip may undo).
///
/// Each spell of play has one outcome: a failure is taken once (lives gone or time out) and shows the lose
/// screen itself; a won or failed run ignores stops, hits and time-outs until a continue returns it to
/// driving.
class StartPointScript : public engine::MonoBehaviour {
    ENGINE_METHODS(StartPointScript)
public:
    /// The run that started last; null once its scene is gone.
    static engine::Ref<StartPointScript> activeScript;

    bool SpawnBus = true;     ///< spawn the garage's vehicle; when false `bus` holds one placed in the scene
    float time = 0.0f;        ///< the time limit in seconds, 0 = none; rewritten at every free-map stop
    int gain = 0;             ///< free map: gold per stop as placed; at run time the gold earned so far
    int firstGain = 0;        ///< free map: gold per stop (taken from `gain` at start)
    bool isFreeMap = false;   ///< endless stops in random order, time and gold per stop, no win
    int timeGain = 0;         ///< free map: seconds added at every stop
    int life = 0;             ///< the level's lives as placed (0 = none); at run time the lives left
    int lifemax = 0;          ///< the lives at start, after the store's multiplier
    bool lifesystem = false;  ///< lives are in use
    engine::Ref<engine::Text> lifetext;      ///< the life counter: lives lost / lives
    engine::Ref<engine::GameObject> camera;  ///< carries the vehicle package's camera; has a child "arrow"
    engine::Ref<engine::GameObject> canvas;  ///< the result canvas, switched on at a win or a failure
    std::vector<engine::Ref<engine::GameObject>> busStops;  ///< the stops, in their order
    int busStopIndex = 0;                                   ///< the current stop
    float endingTime = 0.0f;               ///< game time when the limit runs out; 0 without a limit
    engine::Ref<engine::GameObject> bus;   ///< the player's vehicle
    engine::Ref<engine::Transform> arrow;  ///< the guide arrow (the camera's child "arrow")
    float arrow_dist = 5.0f;               ///< the arrow shows only while farther than this from the stop
    float lastCollide = 0.0f;              ///< game time of the last hit that cost a life
    engine::Ref<engine::GameObject> loseScreen;            ///< the failure panel
    engine::Ref<engine::GameObject> winScreen;             ///< the win panel
    engine::Ref<engine::GameObject> winScreenGainText;     ///< shows the level's gold reward
    engine::Ref<engine::GameObject> loseScreenGainText;    ///< shows `gain` (optional)
    bool skipping = false;                                 ///< between a paid skip and the win it triggers
    bool failed = false;                                   ///< the run has failed and not been continued
    LoseReason::Reason reason = LoseReason::Reason::lose;  ///< the cause given to the lose screen
    bool won = false;                                      ///< the level was won (by its last stop or a skip)

    /// Sets the counter text from the lives lost and the lives at start.
    void UpdateLifes();
    /// A hit of the vehicle: costs a life unless the last one counted was less than 2 s ago.
    void collide();
    /// Opens the first stop ("ActivateFirstBusStop", 1 s after start).
    void ActivateFirstBusStop();
    /// The time-limit check ("TimeOut"): re-schedules itself while the limit was extended.
    void TimeOut();
    /// Seconds left before the limit runs out.
    float getRemainingTime() const;
    /// A stop reports that the vehicle halted in its zone.
    void NextStop(BusStopScript* stop, BusStopAreaScript* area);
    /// The level is won: control taken, reward paid, win screen, next level unlocked. Once per run.
    void Win();
    /// Wins without gold after a paid skip; a won run takes no skip.
    void SkipLevel();
    /// Continues: lives refilled, 30 s more on a timed level, back to driving. A won run takes none.
    void ResetGame();
    /// 30 s more on a timed level (none without a limit), counted from now once the limit has run out; from
    /// the lose screen it returns to driving.
    void GiveExtraTime();
    /// Shows the lose screen with the run's reason and gain.
    void afterFail();
    /// Fails the run with the reason it has.
    void Lose();
    /// Starts the vehicle's engine.
    void StartEngine();
    /// Kept for the scenes' bindings; does nothing.
    void ExtraTime();

    /// True when a continue or a skip would be taken now (the run is not won).
    bool TakesContinue() const { return !won; }
    /// True once after a win: the double reward may pay.
    bool TakeDoubleReward();
    /// True once the double reward of this win was paid.
    bool doubled() const { return doubled_; }
    /// The vehicle's car controller, or null.
    sdk::CarController* controller() const;
    /// The vehicle's beeper, or null.
    SensorScript* sensor() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Fail(LoseReason::Reason cause);
    void MuteSensor(bool mute) const;
    BusStopScript* StopAt(int index) const;
    void OpenStop(int index) const;
    void CloseStopObject(int index) const;

    bool doubled_ = false;
};

}  // namespace classic
