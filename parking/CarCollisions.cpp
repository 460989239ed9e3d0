/*
 * Judges the player's parking and counts barrier hits. Trigger callbacks measure how much of the
 * car's box lies in the bay, and Update compares that share with the required one and completes
 * the level. Collision callbacks lower the hit allowance and fail the level when it runs out.
 * FreeMode switches off both paths.
 */
#include "parking/CarCollisions.h"

#include <algorithm>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/GameManager.h"

namespace parking {

namespace {

const char* const kBayTag = "Finish_Point";
const char* const kBarrierTag = "Barrier";

struct Difficulty {
    int allowance;     // barrier hits before the fail
    int shown;         // the number the counter text starts from (not always the allowance)
    float percentage;  // share of the car that must lie in the bay
};

// Indexed by the stored difficulty: low, medium, high.
constexpr Difficulty kDifficulties[] = {{3, 3, 80.0f}, {2, 2, 95.0f}, {0, 1, 99.0f}};

}  // namespace

// Invoke reaches Delay and TurnOnCollision by these strings, so renaming one means changing its
// calls too.
void CarCollisions::Methods(engine::MethodTable<CarCollisions>& m) {
    m.Add("Delay", &CarCollisions::Delay);
    m.Add("TurnOnCollision", &CarCollisions::TurnOnCollision);
    m.Add("OnSuccessfulParking", &CarCollisions::OnSuccessfulParking);
}

void CarCollisions::Start() {
    const int difficulty = engine::PlayerPrefs::GetInt(Keys::DIFFICULTYLevel, 0);
    // Any other stored value keeps what the scene set up.
    if (difficulty >= 0 && difficulty < static_cast<int>(std::size(kDifficulties))) {
        const Difficulty& d = kDifficulties[difficulty];
        numberOfCollision = d.allowance;
        LevelCompletePercentage = d.percentage;
        ShowRemainingHits(d.shown);
    }
    if (parkingIcon) parkingIcon->SetActive(false);
    // Until Delay has run, objectCollider is not set by this class, and OnTriggerStay measures
    // nothing without it.
    Invoke("Delay", 1.0f);
}

void CarCollisions::Delay() {
    cachedColliders.clear();
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>())
        cachedColliders.emplace_back(collider);
    objectCollider = FindColliderByName(nameCollider);
}

// Skips colliders destroyed since they were cached; among equal names the first cached wins.
engine::Collider* CarCollisions::FindColliderByName(const std::string& colliderName) const {
    for (const auto& collider : cachedColliders)
        if (collider && collider->gameObject()->name == colliderName) return collider.get();
    return nullptr;
}

void CarCollisions::Update() {
    if (FreeMode) return;
    if (Debug && PercentageText)
        PercentageText->text = "Objects overlapping: " + engine::FormatNumber(percentageInside, "F2") + "%";
    if (ParkingFillImage && parkingIcon && parkingIcon->activeSelf())
        ParkingFillImage->SetFillAmount(percentageInside / 100.0f);
    // Judged once a frame, on the last measurement of the frame's physics steps, so a share that a
    // later step of the same frame lowered does not count.
    if (percentageInside <= 100.0f && percentageInside >= LevelCompletePercentage && !functionCalled &&
        InPlay()) {
        // Set before the call so that one stay in the bay completes once. A share below the
        // requirement, or leaving the bay, clears it again.
        functionCalled = true;
        OnSuccessfulParking();
    }
}

void CarCollisions::OnTriggerStay(engine::Collider* other) {
    if (FreeMode || !other || !other->CompareTag(kBayTag)) return;
    if (!objectCollider) return;
    percentageInside = CalculateBoundingBoxIntersectionPercentage(objectCollider.get(), other);
    if (ParkingFillImage && parkingIcon && !parkingIcon->activeSelf()) parkingIcon->SetActive(true);
    if (percentageInside < LevelCompletePercentage) functionCalled = false;
}

void CarCollisions::OnTriggerExit(engine::Collider* other) {
    if (FreeMode || !other || !other->CompareTag(kBayTag)) return;
    // No further stay callback comes after the exit, so the last share would otherwise linger and
    // could still complete the level.
    percentageInside = 0.0f;
    if (ParkingFillImage) {
        ParkingFillImage->SetFillAmount(0.0f);
        if (parkingIcon) parkingIcon->SetActive(false);
    }
    functionCalled = false;
}

void CarCollisions::OnCollisionEnter(const engine::Collision& collision) {
    if (FreeMode || !InPlay() || !isReadyToDetectCollision) return;
    const engine::Collider* other = collision.collider();
    const engine::GameObject* otherObject = collision.gameObject();
    // The tag may sit on the collider's own object or on the object the collision reports; either
    // counts.
    const bool barrier =
        (other && other->CompareTag(kBarrierTag)) || (otherObject && otherObject->CompareTag(kBarrierTag));
    if (!barrier) return;
    // The warning's blink switches its image on for a while; a hit during the blink is the same hit.
    if (engine::IsAlive(WarningIcon)) {
        if (const auto* image = WarningIcon->GetComponent<engine::Image>(); image && image->enabled()) return;
        // Off and on again, so that an icon already active is enabled afresh.
        WarningIcon->SetActive(false);
        WarningIcon->SetActive(true);
    }
    // Low difficulty starts at 3, so hits leave 2, 1, 0 and the third fails. High starts at 0,
    // which the guard keeps from going negative, and its first hit fails.
    if (numberOfCollision > 0) --numberOfCollision;
    isReadyToDetectCollision = false;
    // Barrier contacts within the next second are ignored, so one scrape does not use up several
    // hits.
    Invoke("TurnOnCollision", 1.0f);
    ShowRemainingHits(numberOfCollision);
    if (numberOfCollision <= 0) {
        isLevelFailed = true;
        if (GameManager* manager = GameManager::Instance.get()) manager->FailMethod();
    }
}

void CarCollisions::TurnOnCollision() {
    isReadyToDetectCollision = true;
}

void CarCollisions::OnSuccessfulParking() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3::zero());
        // The heavy drag keeps the stopped car from rolling on.
        body->drag = 100.0f;
    }
    isLevelCompleted = true;
    if (parkingIcon) parkingIcon->SetActive(false);
    if (GameManager* manager = GameManager::Instance.get()) manager->CompleteMethod();
}

// Clears only the failure flag. The hit count stays as it is, so at 0 the next counted hit fails
// the level again.
void CarCollisions::ReopenPlay() {
    isLevelFailed = false;
}

void CarCollisions::ShowRemainingHits(int shown) {
    // The zero is a fixed prefix, not padding: 3 shows as "03", 12 would show as "012".
    if (CollisionsCount) CollisionsCount->text = "0" + engine::ToText(shown);
}

engine::Bounds CarCollisions::GetIntersectionBounds(const engine::Bounds& bounds1,
                                                    const engine::Bounds& bounds2) {
    const engine::Vector3 low = engine::Vector3::Max(bounds1.min(), bounds2.min());
    const engine::Vector3 high = engine::Vector3::Min(bounds1.max(), bounds2.max());
    // A gap on any single axis means no overlap. Along one axis, spans 0 to 4 and 1 to 6 give low
    // 1 and high 4: centre 2.5, size 3.
    if (low.x > high.x || low.y > high.y || low.z > high.z) return engine::Bounds();
    return engine::Bounds((low + high) * 0.5f, high - low);
}

float CarCollisions::CalculateBoundingBoxIntersectionPercentage(const engine::Collider* meshCollider,
                                                                const engine::Collider* boxCollider) {
    if (!meshCollider || !boxCollider) return 0.0f;
    const engine::Bounds car = meshCollider->bounds();
    const engine::Bounds inside = GetIntersectionBounds(car, boxCollider->bounds());
    const engine::Vector3 carSize = car.size();
    const float carVolume = carSize.x * carSize.y * carSize.z;
    // A flat or empty box has no volume to divide by.
    if (carVolume <= 0.0f) return 0.0f;
    const engine::Vector3 insideSize = inside.size();
    // A car box of 2 × 1.5 × 4 has volume 12; with 2 × 1.5 × 3.6 = 10.8 inside, the share is 90,
    // enough for low difficulty but not for medium.
    const float share = insideSize.x * insideSize.y * insideSize.z / carVolume * 100.0f;
    // Rounding could lift a full overlap just above 100, which Update would refuse.
    return std::clamp(share, 0.0f, 100.0f);
}

}  // namespace parking
