/*
 * Scatters a won level's coins above the edges of its grid and lets them fall. RainCoins() takes
 * objects from the shared pool, picks a random place, rotation and speed for each, and passes them
 * to Coin::Drop(), which does the rest. The pool pointer is shared by the static methods and is
 * cleared with the component.
 */
#include "parkingjam/CoinsRain.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "parkingjam/CameraController.h"
#include "parkingjam/Coin.h"
#include "parkingjam/Level.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/puzzlecore/Pools.h"

namespace parkingjam {

namespace {

sdk::Pool* coinsPool = nullptr;

ENGINE_RESET_STATIC(coinsPool, nullptr);

float Between(float low, float high) {
    return low + (high - low) * engine::Random::value();
}

}  // namespace

void CoinsRain::Awake() {
    coinsPool = sdk::Pools::Find("coins");
    // Coins fall among each other and over the roads without meeting them.
    engine::Physics::IgnoreLayerCollision(Coin::kLayer, Coin::kLayer);
    engine::Physics::IgnoreLayerCollision(Coin::kLayer, Coin::kRoadLayer);
}

void CoinsRain::OnDestroy() {
    coinsPool = nullptr;
}

sdk::Pool* CoinsRain::pool() {
    // Looked up again when empty, so a call before Awake() or after OnDestroy() still searches for
    // the pool.
    if (!coinsPool) coinsPool = sdk::Pools::Find("coins");
    return coinsPool;
}

void CoinsRain::RainCoins(int count, const Level& level) {
    // The call also fills coinsPool, which the loop below uses directly.
    if (!pool()) return;
    const float w = static_cast<float>(level.size.x);
    const float d = static_cast<float>(level.size.y);
    const float cameraHeight =
        CameraController::instance ? CameraController::instance->transform()->position().y : 10.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = coinsPool->GetEntity();
        Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
        if (!coin) continue;
        const float speed = 20.0f + 20.0f * engine::Random::value();
        float x = 0.0f, z = 0.0f;
        // The coins take turns over four overlapping strips, one per side of the grid. With w = 6
        // and d = 8, cases 0 and 2 cover x from -3 to 2 and from 4 to 9 over the whole depth,
        // while case 1 and the default cover z from 6 to 11 and from -3 to 2.
        switch (i % 4) {
            case 0:
                x = Between(-3.0f, 2.0f);
                break;
            case 1:
                x = Between(-3.0f, w + 3.0f);
                break;
            case 2:
                x = Between(w - 2.0f, w + 3.0f);
                break;
            default:
                x = Between(-3.0f, w + 3.0f);
                break;
        }
        // With a random value from 0 to 1 the start lies within 10 units above or below the
        // camera's height.
        const float y = cameraHeight - 10.0f + 20.0f * engine::Random::value();
        switch (i % 4) {
            case 0:
            case 2:
                z = Between(-3.0f, d + 3.0f);
                break;
            case 1:
                z = Between(d - 2.0f, d + 3.0f);
                break;
            default:
                z = Between(-3.0f, 2.0f);
                break;
        }
        engine::Quaternion rotation(engine::Random::value(), engine::Random::value(), engine::Random::value(),
                                    engine::Random::value());
        coin->Drop({x, y, z}, engine::Quaternion::Normalize(rotation), speed);
    }
}

}  // namespace parkingjam
