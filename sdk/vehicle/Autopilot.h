#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace sdk {

class CarController;

/// Drives the CarController on its object to a point on the ground and stops it there: it steers towards
/// the point (pure pursuit), slows so as to stop on it, reverses to a point close behind, and backs off to
/// try again when it passes the point too far to the side. It takes the car's inputs while it runs and gives
/// them back, with the gear it found in, when it is done or switched off. It drives the car as the player
/// would, so only while the car takes control: a car taken from the player is let go at once and left to
/// the car's own brakes.
class Autopilot : public engine::MonoBehaviour {
public:
    /// How a drive ended.
    enum class Outcome {
        Driving,    ///< still under way
        Arrived,    ///< stopped on the point
        Blocked,    ///< a collision stopped the car short of the point
        Stalled,    ///< the car hardly moved for seconds however it was driven, without a collision
        Missed,     ///< it kept passing the point too far to the side and gave up close to it
        TimedOut,   ///< `maxSeconds` ran out, or the drive was stopped from outside
        NoCar,      ///< there is no car to drive on this object, or it went away
        NoControl,  ///< the car does not take control (`canControl` clear), or it was taken away on the way
    };

    float cruiseSpeed = 6.0f;           ///< metres per second on the way
    float reverseSpeed = 2.5f;          ///< metres per second backing up
    float approachDeceleration = 1.5f;  ///< metres per second squared planned for the stop
    float arriveDistance = 0.2f;        ///< the car stops once its centre is this close to the point
    float passDistance = 0.4f;          ///< a car that passes the point this close stops there too
    float maxSeconds = 30.0f;           ///< of physics time
    int maxRetreats = 5;                ///< back-offs before it gives up

    /// Starts driving to `target` (its height is ignored).
    void Begin(const engine::Vector3& target);
    /// Starts driving to `target` along the line through it in the direction `along` (as into a parking bay):
    /// the car steers for a point `lineLookAhead` metres ahead on that line, so it arrives lined up with it.
    void BeginAlong(const engine::Vector3& target, const engine::Vector3& along);
    float lineLookAhead = 3.0f;  ///< metres ahead of the car's foot on the line that it steers for
    /// Ends the drive with that outcome: the car brakes to a stop and is then given back.
    void Stop(Outcome outcome);

    /// How the drive ended, or Driving while it goes on.
    Outcome outcome() const { return outcome_; }
    /// True once the car is stopped and given back.
    bool finished() const { return outcome_ != Outcome::Driving; }
    /// The point driven to.
    engine::Vector3 target() const { return target_; }
    /// Distance on the ground from the car's centre to the point.
    float DistanceToTarget() const;
    /// The outcome in words ("arrived", "stopped by a collision", ...).
    static const char* Describe(Outcome outcome);
    /// "rest at (x, y, z), D m from target" plus the reason when the car did not arrive.
    std::string Report() const;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // Held: control was taken away; the car's inputs are given back and the drive ends once it is at rest.
    enum class Mode { Approach, Retreat, Stopping, Held };

    void Drive(CarController& car, float dt);
    void Approach(CarController& car, float lx, float lz, float d);
    bool Reachable(const CarController& car, float lx, float lz, float share) const;
    void Release();
    void LetGo(CarController& car);
    void SetPedals(CarController& car, int wantDirection, float wantSpeed);

    engine::Vector3 target_;
    engine::Vector3 line_;  // unit direction on the ground of the line to arrive along; zero for none
    Outcome outcome_ = Outcome::Driving;
    Outcome stopReason_ = Outcome::Arrived;
    Mode mode_ = Mode::Approach;
    int approachDirection_ = 1;
    int retreats_ = 0;
    bool active_ = false;
    bool hadExternalInput_ = false;
    int startDirection_ = 1;
    int startCollisions_ = 0;
    float elapsed_ = 0.0f;
    float stillFor_ = 0.0f;     // seconds the car has stood still
    float slowFor_ = 0.0f;      // seconds the car has crawled however hard it was driven
    float stoppingFor_ = 0.0f;  // seconds spent braking to the final stop
};

}  // namespace sdk
