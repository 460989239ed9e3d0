#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "parkingjam/MovableObjectData.h"
#include "parkingjam/MovableState.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace parkingjam {

/// A car of the grid: a swipe slides it along its own axis until it bumps into something (it snaps back onto
/// the grid) or reaches a road (it drives out and leaves the level).
class MovableController : public engine::MonoBehaviour {
    ENGINE_METHODS(MovableController)
public:
    // Set on the car template.
    float acceleration = 60.0f;  ///< units/s²
    float maxSpeed = 16.0f;      ///< units/s
    engine::MeshRenderer* movableRenderer = nullptr;
    engine::Transform* collidablePart = nullptr;
    engine::ParticleSystem* exhaustParticle = nullptr;
    engine::ParticleSystem* hitParticle = nullptr;

    // State.
    float speed = 0.0f;
    engine::Vector3 offset;
    engine::Vector3 movementDirection;
    bool isMoving = false;
    bool isMovingBackwards = false;
    bool isCollisionMovement = false;
    FinishSnap finishSnap;

    static const int ALBEDO_ID;
    static const int TINT_ID;
    static const int SWAPPABLE_COLOR_ID;
    static const int GRAYSCALE_INTENSITY_ID;

    bool IsTilting() const { return isTilting_; }
    bool IsWaitingForOtherCarToPass() const { return isWaiting_; }
    bool IsInteractable() const { return isInteractable_; }
    engine::Transform* Road() const;
    bool IsFinishing() const { return isFinishing_; }
    const MovableObjectData& Data() const { return data_; }
    /// Cells of the car's kind along its axis.
    int Length() const;

    engine::Vector3 Position() const;
    engine::Vector3 Euler() const;
    engine::Vector3 ForwardPosition() const;
    engine::Vector3 BackPosition() const;

    /// Placed from its level entry.
    void Init(const MovableObjectData& data);
    /// Resumed from a snapshot.
    void Init(const MovableState& state, const MovableObjectData& data);
    /// A swipe: the drag vector in pixels, press point minus current point.
    void TryMove(const engine::Vector2& swipe);
    /// Another car hit this one going `direction`: it tilts.
    void Collide(const engine::Vector3& direction);
    void SetInteractable(bool value);
    void Disable();
    MovableState CreateState() const;

    /// The cell a bumped car settles in: each axis of (position - offset - direction / 3), to the nearest
    /// integer with halves going to the even one.
    static engine::Vector3 SnapPosition(const engine::Vector3& position, const engine::Vector3& offset,
                                        const engine::Vector3& direction);
    /// The two signs of a tilt for a piece's yaw (read in whole degrees): a for x, b for z.
    static void TiltSigns(float yaw, int& a, int& b);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine Bump(engine::Vector3 snapped);
    engine::Routine Tilt(float xRotation, float zRotation, float yaw);
    engine::Routine Exit();
    engine::Routine Yield();
    engine::Routine Lurch(engine::Vector3 rest, float forward);
    engine::Routine DriveTo(engine::Vector3 target, bool final);
    engine::Routine ForwardTurn();
    engine::Routine ReverseTurn();
    engine::Routine Fade(bool toGrey);
    engine::Routine Shine();
    engine::Vector3 EdgeTarget() const;
    void WriteBlock();

    engine::Rigidbody* rb_ = nullptr;
    bool isTilting_ = false;
    bool isWaiting_ = false;
    bool isInteractable_ = true;
    bool isFinishing_ = false;
    bool lurching_ = false;      ///< the yield's lurch has moved collidablePart off lurchRest_
    engine::Vector3 lurchRest_;  ///< where collidablePart rests
    engine::Ref<engine::Transform> road_;
    MovableObjectData data_;
    engine::MaterialPropertyBlock propertyBlock_;
    engine::Coroutine fadeRoutine_;
    engine::Coroutine shineRoutine_;
};

}  // namespace parkingjam
