#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parking {

/// The parking judge on the player's car: wins the level when enough of the car lies inside a bay and
/// fails it when the barrier hits of the difficulty run out. On the free-roam car it only marks the car.
class CarCollisions : public engine::MonoBehaviour {
    ENGINE_METHODS(CarCollisions)
public:
    engine::GameObject* WarningIcon =
        nullptr;  ///< barrier-hit warning; hits are not counted while its image is on
    engine::Text* CollisionsCount = nullptr;    ///< remaining hits, "0" followed by the number
    int numberOfCollision = 1;                  ///< remaining barrier hits
    bool isReadyToDetectCollision = true;       ///< closed for a second after each counted hit
    bool Debug = false;                         ///< shows the measured share in PercentageText
    engine::Text* PercentageText = nullptr;     ///< the debug text
    engine::GameObject* parkingIcon = nullptr;  ///< the bay indicator, shown while the car is in a bay
    engine::Image* ParkingFillImage =
        nullptr;                    ///< the share as a fill; the indicator is driven only when set
    float percentageInside = 0.0f;  ///< the last measured share, percent
    engine::Ref<engine::Collider> objectCollider;  ///< the measuring collider, found a second after set-up
    bool functionCalled = false;                   ///< the success latch
    bool FreeMode = false;  ///< the free-roam car: every handler but set-up returns at once
    std::vector<engine::Ref<engine::Collider>>
        cachedColliders;                    ///< the car's colliders, taken with the lookup
    std::string nameCollider;               ///< name of the child whose collider measures the car
    float LevelCompletePercentage = 90.0f;  ///< the win threshold, percent
    bool isLevelCompleted = false;          ///< set at the win; hits are ignored from then on
    bool isLevelFailed = false;             ///< set at the fail; cleared when an extra chance reopens play

    /// The first cached collider whose object bears that name, or null.
    engine::Collider* FindColliderByName(const std::string& colliderName) const;
    /// The share, in percent (0..100), of the car collider's world box that lies inside the bay's.
    static float CalculateBoundingBoxIntersectionPercentage(const engine::Collider* meshCollider,
                                                            const engine::Collider* boxCollider);
    /// The overlap of two world boxes; zero centre and size when they do not overlap.
    static engine::Bounds GetIntersectionBounds(const engine::Bounds& bounds1, const engine::Bounds& bounds2);
    /// Stops the car and reports the win to the level controller.
    void OnSuccessfulParking();
    /// Lets play go on after a fail (the extra chance): hits count again and the car may still park.
    void ReopenPlay();

    /// Reached by Invoke: takes the car's colliders and finds the measuring one.
    void Delay();
    /// Reached by Invoke: opens the hit gate again.
    void TurnOnCollision();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// True while the attempt has neither been won nor failed.
    bool InPlay() const { return !isLevelCompleted && !isLevelFailed; }
    void ShowRemainingHits(int shown);
};

}  // namespace parking
