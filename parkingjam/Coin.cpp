/*
 * Takes one coin through a pooled life. Drop() resets it and sets it falling, the first touch of
 * the floor schedules EnableForce(), and from then on FixedUpdate() steers it towards the win
 * panel. Gather() ends the pull, either at the trigger or after two seconds, then gives the object
 * back to the pool and reports the coin to the environment. The flag forceEnabled decides whether
 * the pull and the trigger count.
 */
#include "parkingjam/Coin.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "parkingjam/CoinsRain.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/LevelController.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

void Coin::Methods(engine::MethodTable<Coin>& m) {
    m.Add("EnableForce", &Coin::EnableForce);
}

// The object may come from an earlier rain, so a pending EnableForce, the flags and the scale that
// Gather() shrank to zero are all undone here.
void Coin::Drop(const engine::Vector3& position, const engine::Quaternion& rotation, float speed) {
    CancelInvoke();
    StopAllCoroutines();
    forceEnabled = false;
    collided = false;
    triggerable = false;
    timeAlive = 0.0f;
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
    transform()->SetLocalScale(engine::Vector3::one());
    if (engine::IsAlive(coinConstantForce)) coinConstantForce->force = engine::Vector3::zero();
    if (engine::IsAlive(coinRigidbody)) {
        coinRigidbody->SetPosition(position);
        coinRigidbody->SetVelocity({0.0f, -speed, 0.0f});
    }
}

void Coin::OnCollisionEnter(const engine::Collision& collision) {
    if (collided) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Floor")) return;
    collided = true;
    GameAudioController::PlayCoinCollectAudio(0.75f);
    Invoke("EnableForce", 0.7f);
}

engine::Vector3 Coin::PullDirection() const {
    const EnvironmentController* environment = LevelController::Environment.get();
    const EnvironmentWinPanel* panel = environment ? environment->WinPanel() : nullptr;
    if (!panel) return engine::Vector3::zero();
    return (panel->CoinGatherPoint() - transform()->position()).normalized();
}

void Coin::EnableForce() {
    forceEnabled = true;
    triggerable = true;
    timeAlive = 0.0f;
    if (engine::IsAlive(coinConstantForce)) coinConstantForce->force = PullDirection() * 20.0f;
}

void Coin::FixedUpdate() {
    if (!forceEnabled) return;
    timeAlive += engine::Time::fixedDeltaTime;
    // The pull is aimed afresh each physics step and grows from 20 at the start to 50 after 2 s
    // (15 * 2 + 20).
    if (engine::IsAlive(coinConstantForce))
        coinConstantForce->force = PullDirection() * (15.0f * timeAlive + 20.0f);
    // A coin that misses the trigger, or has no panel to aim at, is still gathered.
    if (timeAlive > 2.0f) Gather();
}

void Coin::OnTriggerEnter(engine::Collider* other) {
    if (!forceEnabled || !other || !other->CompareTag("CoinsGatherPoint")) return;
    Gather();
}

void Coin::Gather() {
    // Cleared first, so the trigger and the time limit cannot both gather the same coin.
    forceEnabled = false;
    triggerable = false;
    if (engine::IsAlive(coinConstantForce)) coinConstantForce->force = engine::Vector3::zero();
    if (engine::IsAlive(coinRigidbody)) coinRigidbody->SetVelocity(engine::Vector3::zero());
    sdk::Tweens::Scale(transform(), 0.0f, 0.15f)->SetEase(sdk::Ease::InQuad);
    // A routine would end with the coin's hidden object: tweens carry the last steps.
    engine::Ref<Coin> self(this);
    sdk::Tweens::DelayedCall(0.15f, [self] {
        if (!self) return;
        if (sdk::Pool* pool = CoinsRain::pool())
            pool->ReturnEntity(self->gameObject());
        else
            self->gameObject()->SetActive(false);
        sdk::Tweens::NextFrame([] {
            // The environment is looked up only now, so the coin goes to whichever one is in place
            // at this time.
            if (LevelController::Environment) LevelController::Environment->CollectCoin();
        });
    });
}

}  // namespace parkingjam
