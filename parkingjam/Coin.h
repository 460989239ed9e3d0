#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "parkingjam/PuzzleLayers.h"

namespace engine {
class ConstantForce;
class Rigidbody;
}  // namespace engine

namespace parkingjam {

/// A coin of the win's rain: it falls, lands on the floor, and is then pulled to the win panel's coin.
class Coin : public engine::MonoBehaviour {
    ENGINE_METHODS(Coin)
public:
    static constexpr int kLayer = 12;
    /// The layer of the road volumes, which coins pass through unnoticed.
    static constexpr int kRoadLayer = PuzzleLayers::kRoad;

    engine::Rigidbody* coinRigidbody = nullptr;
    engine::ConstantForce* coinConstantForce = nullptr;
    bool forceEnabled = false;
    bool collided = false;
    bool triggerable = false;
    float timeAlive = 0.0f;  ///< seconds of pull so far

    /// Starts a fall from there at that speed.
    void Drop(const engine::Vector3& position, const engine::Quaternion& rotation, float speed);
    /// Reached by Invoke 0.7 s after landing.
    void EnableForce();

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Vector3 PullDirection() const;
    void Gather();
};

}  // namespace parkingjam
