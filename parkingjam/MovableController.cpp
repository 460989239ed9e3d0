/*
 * Drives one car from its place on the grid out to the road. A swipe sets the direction, and
 * FixedUpdate builds up speed and moves the car until a collision snaps it to a cell with a bump,
 * or a trigger starts the Exit coroutine. During both, coroutines set the position, while
 * FixedUpdate may still raise the speed that the exit reads. The flags isMoving, isFinishing_ and
 * isCollisionMovement decide who may move the car. Exit records its stage in finishSnap, so that a
 * saved car can resume.
 */
#include "parkingjam/MovableController.h"

#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/GameConfigurations.h"
#include "parkingjam/GameController.h"
#include "parkingjam/GridPlacement.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/MovableObject.h"
#include "parkingjam/ObstacleController.h"
#include "parkingjam/PieceTilt.h"
#include "parkingjam/PuzzleLayers.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

using engine::Vector3;

const int MovableController::ALBEDO_ID = engine::Shader::PropertyToID("_Albedo");
const int MovableController::TINT_ID = engine::Shader::PropertyToID("_Tint");
const int MovableController::SWAPPABLE_COLOR_ID = engine::Shader::PropertyToID("_SwappableColor");
const int MovableController::GRAYSCALE_INTENSITY_ID = engine::Shader::PropertyToID("_GrayscaleIntensity");

namespace {

constexpr float kBumpDuration = 0.075f;
constexpr float kBumpDistance = 0.3f;
constexpr float kTurnRadius = 2.5f;
constexpr float kReverseDeceleration = 400.0f;
constexpr float kReverseEdgeExtra = 1.5f;
constexpr float kLurchDistance = 0.3f;
constexpr float kLurchDuration = 0.15f;

// The right-hand direction of a car with yaw theta in radians: yaw 0 gives +x, a quarter turn
// gives -z.
Vector3 Right(float theta) {
    return {std::cos(theta), 0.0f, -std::sin(theta)};
}

// The one way a car's motions and fades run: `at` gets the time elapsed once a frame, from 0 (at once) until
// `duration` has passed; the caller then sets the exact end itself. Awaited, it keeps its caller's frames.
engine::Routine Sweep(float duration, std::function<void(float elapsed)> at) {
    // The end value isn't passed on: with a duration of 0.075 and frames of 0.03, the callback
    // gets 0, 0.03 and 0.06, and the loop ends at 0.09.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime) {
        at(elapsed);
        co_await engine::NextFrame{};
    }
}

}  // namespace

void MovableController::Methods(engine::MethodTable<MovableController>&) {}

void MovableController::Awake() {
    isInteractable_ = true;
}

void MovableController::Start() {
    rb_ = GetComponent<engine::Rigidbody>();
    isCollisionMovement = false;
    isTilting_ = false;
    isWaiting_ = false;
}

engine::Transform* MovableController::Road() const {
    return road_.get();
}

int MovableController::Length() const {
    return data_.movableObject ? data_.movableObject->size.y : 0;
}

Vector3 MovableController::Position() const {
    return transform()->position();
}
Vector3 MovableController::Euler() const {
    return transform()->eulerAngles();
}
Vector3 MovableController::ForwardPosition() const {
    return Position() + transform()->forward() * (static_cast<float>(Length()) * 0.5f);
}
Vector3 MovableController::BackPosition() const {
    return Position() - transform()->forward() * (static_cast<float>(Length()) * 0.5f);
}

// Grey and shine values share one block under different properties, so writing one keeps the
// other.
void MovableController::WriteBlock() {
    if (engine::IsAlive(movableRenderer)) movableRenderer->SetPropertyBlock(propertyBlock_);
}

void MovableController::Init(const MovableObjectData& data) {
    data_ = data;
    const Level* level = LevelController::CurrentLevel;
    const Vector2Int size = data.movableObject ? data.movableObject->size : Vector2Int{1, 1};
    // SnapPosition later finds the car's cell with this offset. A car without a kind is placed as
    // 1 by 1.
    offset = GridPlacement::Place(transform(), size, data.position, data.angle, level ? level->size.y : 0);
    isMoving = false;
    speed = 0.0f;
    isInteractable_ = true;
    movementDirection = Vector3::zero();
    propertyBlock_.SetFloat(GRAYSCALE_INTENSITY_ID, 0.0f);
    WriteBlock();
    isCollisionMovement = false;
}

// A finishing car goes back to where its current stage began, not to the saved position, because
// Exit runs that stage again: one saved halfway through its turn begins the turn anew. The road
// isn't saved, so finishSnap has to carry the finish position.
void MovableController::Init(const MovableState& state, const MovableObjectData& data) {
    data_ = data;
    speed = state.speed;
    offset = state.offset;
    movementDirection = state.movementDirection;
    isMoving = state.isMoving;
    isFinishing_ = state.isFinishing;
    isMovingBackwards = state.isMovingBackwards;
    finishSnap = state.finishSnap;
    if (!isFinishing_) {
        transform()->SetPosition(state.position);
        transform()->SetEulerAngles(state.euler);
    } else {
        transform()->SetPosition(finishSnap.position);
        transform()->SetEulerAngles(finishSnap.euler);
        StartCoroutine(Exit());
    }
    road_ = nullptr;
    isInteractable_ = true;
    propertyBlock_.SetFloat(GRAYSCALE_INTENSITY_ID, 0.0f);
    WriteBlock();
    isCollisionMovement = false;
}

MovableState MovableController::CreateState() const {
    MovableState state;
    state.position = Position();
    state.euler = Euler();
    state.speed = speed;
    state.offset = offset;
    state.movementDirection = movementDirection;
    state.isMoving = isMoving;
    state.isFinishing = isFinishing_;
    state.isMovingBackwards = isMovingBackwards;
    state.finishSnap = finishSnap;
    return state;
}

void MovableController::TryMove(const engine::Vector2& swipe) {
    Vector3 direction;
    float deciding = 0.0f;
    if (data_.angle % 180 == 0) {
        direction = {0.0f, 0.0f, 1.0f};
        deciding = swipe.y;
    } else {
        direction = {1.0f, 0.0f, 0.0f};
        deciding = swipe.x;
    }
    if (deciding > 0.0f) direction = direction * -1.0f;
    movementDirection = direction;
    // The squared difference is about 0 when driving ahead and 4 in reverse; the tolerance absorbs
    // rounding in the rotation.
    isMovingBackwards = (direction - transform()->forward()).sqrMagnitude() >= 1e-10f;
    speed = 0.0f;
    isMoving = true;
    if (shineRoutine_) StopCoroutine(shineRoutine_);
    shineRoutine_ = StartCoroutine(Shine());
}

void MovableController::FixedUpdate() {
    if (!isMoving) return;
    const float step = engine::Time::fixedDeltaTime;
    // Speed grows during an exit too, while isMoving is set; only the step below leaves the
    // position to the coroutines.
    if (speed < maxSpeed) speed = std::min(maxSpeed, speed + acceleration * step);
    if (!isFinishing_ && !isCollisionMovement)
        transform()->SetPosition(Position() + movementDirection * (speed * step));
}

Vector3 MovableController::SnapPosition(const Vector3& position, const Vector3& offset,
                                        const Vector3& direction) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    const float gx = std::nearbyint(position.x - offset.x - direction.x / 3.0f);
    const float gz = std::nearbyint(position.z - offset.z - direction.z / 3.0f);
    return {gx + offset.x, offset.y, gz + offset.z};
}

// The signs fit a world direction to the car's yaw. A yaw of -90.00003 becomes -90, then 270,
// giving a = 1 and b = -1; at yaw 0 they are -1 and 1.
void MovableController::TiltSigns(float yaw, int& a, int& b) {
    // A yaw read back from a rotation is 89.99997 as often as 90: the tests look at whole degrees.
    int whole = static_cast<int>(std::lround(yaw)) % 360;
    if (whole < 0) whole += 360;
    a = whole == 90 || whole == 270 ? 1 : -1;
    b = whole == 180 || whole == 0 ? 1 : -1;
}

void MovableController::OnCollisionEnter(const engine::Collision& collision) {
    if (!isMoving || isFinishing_) return;
    engine::Collider* otherCollider = collision.collider();
    engine::GameObject* other = otherCollider ? otherCollider->gameObject() : collision.gameObject();
    if (!other) return;
    const bool obstacle = other->layer == PuzzleLayers::kObstacle;
    // The piece that was hit reacts before isCollisionMovement is tested, so a second piece
    // touched before isMoving falls still tilts. A car tilts only when it stands still.
    if (obstacle) {
        if (auto* o = other->GetComponentInParent<ObstacleController>(); o && !o->IsTilting())
            o->Collide(movementDirection);
    } else if (!otherCollider || !otherCollider->CompareTag("WorldSpaceButton")) {
        if (auto* car = other->GetComponentInParent<MovableController>();
            car && car != this && !car->IsTilting() && !car->isMoving)
            car->Collide(movementDirection);
    }
    if (isCollisionMovement) return;

    if (obstacle) {
        GameAudioController::PlayObstacleHitAudio();
    } else {
        if (engine::IsAlive(hitParticle)) {
            engine::Transform* t = hitParticle->transform();
            Vector3 local = t->localPosition();
            // Puts the effect at the end that hit; fabs drops the sign left by an earlier hit.
            local.z = isMovingBackwards ? -std::fabs(local.z) : std::fabs(local.z);
            t->SetLocalPosition(local);
            hitParticle->Play();
        }
        GameAudioController::PlayHornShortAudio();
    }
    if (rb_) rb_->SetVelocity(Vector3::zero());
    // isMoving falls a frame later, so other contacts reported in between still pass the first
    // test. The Ref covers a car that is gone by then, and isCollisionMovement already holds
    // FixedUpdate back.
    engine::Ref<MovableController> self(this);
    sdk::Tweens::NextFrame([self] {
        if (self) self->isMoving = false;
    });
    const Vector3 snapped = SnapPosition(Position(), offset, movementDirection);
    transform()->SetPosition(snapped);
    isCollisionMovement = true;
    StartCoroutine(Bump(snapped));
}

// Goes 0.3 units on in the direction of travel and back, 0.075 seconds each way. The flag is
// cleared last, once the car is exactly on its cell, because FixedUpdate and OnTriggerEnter hold
// off while it is set.
engine::Routine MovableController::Bump(Vector3 snapped) {
    const Vector3 out = snapped + movementDirection * kBumpDistance;
    co_await Sweep(kBumpDuration, [&](float elapsed) {
        transform()->SetPosition(Vector3::LerpUnclamped(snapped, out, elapsed / kBumpDuration));
    });
    co_await Sweep(kBumpDuration, [&](float elapsed) {
        transform()->SetPosition(Vector3::LerpUnclamped(out, snapped, elapsed / kBumpDuration));
    });
    transform()->SetPosition(snapped);
    isCollisionMovement = false;
}

// A hit along +x at yaw 90 gives b = -1 and so a z rotation of -1. isTilting_ stays set until Tilt
// ends, which keeps OnCollisionEnter from starting a second tilt.
void MovableController::Collide(const Vector3& direction) {
    isTilting_ = true;
    const float yaw = Euler().y;
    int a = 0, b = 0;
    TiltSigns(yaw, a, b);
    StartCoroutine(Tilt(direction.z * static_cast<float>(a), direction.x * static_cast<float>(b), yaw));
}

engine::Routine MovableController::Tilt(float xRotation, float zRotation, float yaw) {
    co_await PieceTilt::Play(collidablePart, xRotation, zRotation, yaw, Vector3(0.0f, 1.0f, 0.0f));
    isTilting_ = false;
}

void MovableController::OnTriggerEnter(engine::Collider* other) {
    if (!isMoving || isFinishing_ || isCollisionMovement || !other) return;
    isFinishing_ = true;
    road_ = other->transform();
    finishSnap = FinishSnap{};
    finishSnap.stage = FinishStage::WAITING;
    finishSnap.Save(Position(), Euler());
    finishSnap.finishPosition = LevelController::GetFinishPosition(road_.get());
    StartCoroutine(Exit());
    GameAudioController::PlayDrivingAwayAudio();
}

// The grid edge the car is heading for, with 1.5 units more in reverse. On a level 6 wide, a car
// going +x stops at 6, or at 7.5 when backing out. The last return serves -x.
Vector3 MovableController::EdgeTarget() const {
    const Level* level = LevelController::CurrentLevel;
    const float w = level ? static_cast<float>(level->size.x) : 0.0f;
    const float d = level ? static_cast<float>(level->size.y) : 0.0f;
    const float extra = isMovingBackwards ? kReverseEdgeExtra : 0.0f;
    const Vector3 p = Position();
    if (movementDirection.z > 0.5f) return {p.x, 0.0f, d + extra};
    if (movementDirection.z < -0.5f) return {p.x, 0.0f, -extra};
    if (movementDirection.x > 0.5f) return {w + extra, 0.0f, p.z};
    return {-extra, 0.0f, p.z};
}

// The stages follow one another through plain ifs, so a new exit runs them all and a restored one
// enters at its saved stage. Each stage is saved with the position where it starts, which Init
// needs to replay it.
engine::Routine MovableController::Exit() {
    if (finishSnap.stage == FinishStage::WAITING) {
        co_await Yield();
        finishSnap.stage = FinishStage::MOVING_IN_PARKING;
        finishSnap.Save(Position(), Euler());
    }
    if (finishSnap.stage == FinishStage::MOVING_IN_PARKING) {
        if (engine::IsAlive(exhaustParticle)) exhaustParticle->Play();
        co_await DriveTo(EdgeTarget(), false);
        finishSnap.stage = FinishStage::ROTATING;
        finishSnap.Save(Position(), Euler());
    }
    if (finishSnap.stage == FinishStage::ROTATING) {
        if (isMovingBackwards)
            co_await ReverseTurn();
        else
            co_await ForwardTurn();
        finishSnap.stage = FinishStage::FINISHING;
        finishSnap.Save(Position(), Euler());
    }
    co_await DriveTo(finishSnap.finishPosition, true);
    LevelController::MovableFinished(this);
    if (engine::IsAlive(exhaustParticle)) exhaustParticle->Stop();
    isFinishing_ = false;
}

// Looks again every 0.5 seconds until no other finishing car is close. The part's rest position
// may be read only while no lurch runs, or a displaced place would be taken for the rest; hence
// the lurching_ test.
engine::Routine MovableController::Yield() {
    while (LevelController::IsOtherFinishingMovableClose(this)) {
        isWaiting_ = true;
        // The lurch runs beside the wait, which alone decides when the road is looked at again.
        if (engine::IsAlive(collidablePart) && !lurching_)
            StartCoroutine(Lurch(collidablePart->localPosition(), isMovingBackwards ? -1.0f : 1.0f));
        GameAudioController::PlayHornShortAudio();
        co_await engine::WaitForSeconds(0.5f);
    }
    isWaiting_ = false;
}

engine::Routine MovableController::Lurch(Vector3 rest, float forward) {
    lurching_ = true;
    lurchRest_ = rest;
    // The part's parent is the car, whose forward is local +z.
    const Vector3 out = rest + Vector3(0.0f, 0.0f, kLurchDistance * forward);
    engine::Transform* part = collidablePart;
    co_await Sweep(kLurchDuration, [&](float elapsed) {
        part->SetLocalPosition(
            Vector3::LerpUnclamped(rest, out, sdk::EaseValue(sdk::Ease::OutQuad, elapsed / kLurchDuration)));
    });
    co_await Sweep(kLurchDuration, [&](float elapsed) {
        part->SetLocalPosition(Vector3::LerpUnclamped(
            out, rest, sdk::EaseValue(sdk::Ease::InOutSine, elapsed / kLurchDuration)));
    });
    part->SetLocalPosition(rest);
    lurching_ = false;
}

void MovableController::OnDisable() {
    // A lurch cut short by the car's hiding leaves the body where it rests.
    if (lurching_ && engine::IsAlive(collidablePart)) collidablePart->SetLocalPosition(lurchRest_);
    lurching_ = false;
}

// Speed is read anew each frame, as FixedUpdate may raise it. MoveTowards stops at the target
// without overshooting, which lets the distance test succeed. The final drive can end sooner, once
// the renderer isn't visible, and only then plays the finish sound.
engine::Routine MovableController::DriveTo(Vector3 target, bool final) {
    co_await engine::NextFrame{};
    while (true) {
        transform()->SetPosition(Vector3::MoveTowards(Position(), target, speed * engine::Time::deltaTime));
        if (final && engine::IsAlive(movableRenderer) && !movableRenderer->isVisible()) {
            GameAudioController::PlayFinishAudio();
            co_return;
        }
        if (Vector3::Distance(Position(), target) <= 0.001f) co_return;
        co_await engine::NextFrame{};
    }
}

// A quarter circle about a centre 2.5 units to the car's right: from the origin at yaw 0 it ends
// at x 2.5, z 2.5 with yaw 90. Speed is read once; at 10 the turn takes about 0.39 seconds. The
// bound of 0.01 avoids a division by zero.
engine::Routine MovableController::ForwardTurn() {
    const float theta0 = Euler().y * engine::Mathf::Deg2Rad;
    const float duration = (engine::Mathf::PI / 2.0f * kTurnRadius) / std::max(speed, 0.01f);
    const float angularSpeed = (engine::Mathf::PI / 2.0f) / duration;
    const Vector3 centre = Position() + Right(theta0) * kTurnRadius;
    co_await Sweep(duration, [&](float elapsed) {
        const float theta = theta0 + elapsed * angularSpeed;
        transform()->SetPosition(centre - Right(theta) * kTurnRadius);
        transform()->SetEulerAngles({0.0f, theta * engine::Mathf::Rad2Deg, 0.0f});
    });
    const float end = theta0 + engine::Mathf::PI / 2.0f;
    transform()->SetPosition(centre - Right(end) * kTurnRadius);
    transform()->SetEulerAngles({0.0f, end * engine::Mathf::Rad2Deg, 0.0f});
}

// Two arcs of 45 degrees: braking backwards about a centre on the right, then pulling away
// forwards about one on the left. The radius is chosen so that s / r is pi / 4; at speed 20, T is
// 0.05, s is 0.5 and r about 0.64. A car reversing along +z has yaw 180 and ends at 90, the
// heading ForwardTurn gives a car driving along +z.
engine::Routine MovableController::ReverseTurn() {
    const float v = std::max(speed, 0.01f);
    const float a = kReverseDeceleration;
    const float T = v / a;
    const float s = 0.5f * T * v;
    const float r = 4.0f * s / engine::Mathf::PI;
    const float theta0 = Euler().y * engine::Mathf::Deg2Rad;
    Vector3 centre = Position() + Right(theta0) * r;
    co_await Sweep(T, [&](float t) {
        const float theta = theta0 - (v * t - 0.5f * a * t * t) / r;
        transform()->SetPosition(centre - Right(theta) * r);
        transform()->SetEulerAngles({0.0f, theta * engine::Mathf::Rad2Deg, 0.0f});
    });
    const float theta1 = theta0 - s / r;
    transform()->SetPosition(centre - Right(theta1) * r);
    transform()->SetEulerAngles({0.0f, theta1 * engine::Mathf::Rad2Deg, 0.0f});
    // The second centre is measured from the point just reached, so the exact end of the first arc
    // has to be set before this.
    centre = Position() - Right(theta1) * r;
    co_await Sweep(T, [&](float t) {
        const float theta = theta1 - 0.5f * a * t * t / r;
        transform()->SetPosition(centre + Right(theta) * r);
        transform()->SetEulerAngles({0.0f, theta * engine::Mathf::Rad2Deg, 0.0f});
    });
    const float end = theta1 - s / r;
    transform()->SetPosition(centre + Right(end) * r);
    transform()->SetEulerAngles({0.0f, end * engine::Mathf::Rad2Deg, 0.0f});
}

void MovableController::SetInteractable(bool value) {
    if (value == isInteractable_) return;
    isInteractable_ = value;
    // Two fades at once would both write the grey value.
    if (fadeRoutine_) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = StartCoroutine(Fade(!value));
}

engine::Routine MovableController::Fade(bool toGrey) {
    co_await Sweep(1.0f, [&](float elapsed) {
        propertyBlock_.SetFloat(GRAYSCALE_INTENSITY_ID, toGrey ? elapsed : 1.0f - elapsed);
        WriteBlock();
    });
    propertyBlock_.SetFloat(GRAYSCALE_INTENSITY_ID, toGrey ? 1.0f : 0.0f);
    WriteBlock();
}

// Raises _Albedo to 0.4 in 0.2 seconds and lets it fall in the same time. The last write is needed
// to reach exactly 0, as Sweep stops short of the end.
engine::Routine MovableController::Shine() {
    constexpr float kHalf = 0.2f;
    const auto write = [this](float v) {
        propertyBlock_.SetColor(ALBEDO_ID, engine::Color(v, v, v, v));
        WriteBlock();
    };
    co_await Sweep(kHalf,
                   [&](float elapsed) { write(0.4f * sdk::EaseValue(sdk::Ease::OutSine, elapsed / kHalf)); });
    co_await Sweep(kHalf, [&](float elapsed) {
        write(0.4f * (1.0f - sdk::EaseValue(sdk::Ease::InSine, elapsed / kHalf)));
    });
    write(0.0f);
}

// Stopped coroutines don't reach the lines that clear their flags, so the flags are reset here; a
// car used again would otherwise still count as tilting or finishing. Emptied handles keep TryMove
// and SetInteractable from stopping routines that are gone.
void MovableController::Disable() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
    isMoving = false;
    isFinishing_ = false;
    isCollisionMovement = false;
    isTilting_ = false;
    isWaiting_ = false;
    fadeRoutine_ = {};
    shineRoutine_ = {};
}

}  // namespace parkingjam
