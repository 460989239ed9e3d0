/*
 * Fits the scenery around the grid to a level's size and runs the win on it. Apply() does the
 * layout, at once for Init() and over half a second for NewLevelTransition(), while the Blend()
 * routine drives one value of the parking pattern material. ShowWinPanel() resets the counters and
 * rains the coins, and each arriving coin comes back through CollectCoin() until the last one
 * brings in the buttons. When another environment takes over, its Init() reads this one's state,
 * so that call has to come before Retire() clears it.
 */
#include "parkingjam/EnvironmentController.h"

#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "parkingjam/CoinsRain.h"
#include "parkingjam/EnvironmentStartPanel.h"
#include "parkingjam/EnvironmentWinPanel.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/GameController.h"
#include "parkingjam/Level.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

using engine::Vector3;

const int EnvironmentController::TILING_ID = engine::Shader::PropertyToID("_Tiling");
const int EnvironmentController::BLEND_ID = engine::Shader::PropertyToID("_BlendCoef");

void EnvironmentController::Methods(engine::MethodTable<EnvironmentController>& m) {
    m.Add("GetX3Click", &EnvironmentController::GetX3Click);
}

void EnvironmentController::Awake() {
    winPanel_ = GetComponent<EnvironmentWinPanel>();
    startPanel_ = GetComponent<EnvironmentStartPanel>();
}

namespace {

// Sets a piece's world position at once, or tweens it there over `duration`.
void Put(engine::Transform* t, const Vector3& position, float duration) {
    if (!engine::IsAlive(t)) return;
    // A zero duration skips the tween, so the piece is already in place when the call returns.
    if (duration <= 0.0f)
        t->SetPosition(position);
    else
        sdk::Tweens::Move(t, position, duration)->SetEase(sdk::Ease::InOutSine);
}

void PutLocal(engine::Transform* t, const Vector3& position, float duration) {
    if (!engine::IsAlive(t)) return;
    if (duration <= 0.0f)
        t->SetLocalPosition(position);
    else
        sdk::Tweens::LocalMove(t, position, duration)->SetEase(sdk::Ease::InOutSine);
}

void Size(engine::Transform* t, const Vector3& scale, float duration) {
    if (!engine::IsAlive(t)) return;
    if (duration <= 0.0f)
        t->SetLocalScale(scale);
    else
        sdk::Tweens::Scale(t, scale, duration)->SetEase(sdk::Ease::InOutSine);
}

}  // namespace

// Positions follow the grid's width w along x and its depth d along z. For a 6 by 8 level the top
// piece goes to z = 13, the right one to x = 11 and the bottom one to z = -5.
void EnvironmentController::Apply(const Level& level, float duration) {
    const float w = static_cast<float>(level.size.x);
    const float d = static_cast<float>(level.size.y);
    Put(topEnvironment, {0.0f, 0.0f, d + 5.0f}, duration);
    Put(rightEnvironment, {w + 5.0f, 0.0f, d}, duration);
    Put(bottomEnvironment, {w, 0.0f, -5.0f}, duration);
    // Each border keeps one local coordinate from the scene; its place along the edge and its
    // length follow the level.
    for (engine::Transform* side : {leftBorder, rightBorder}) {
        if (!engine::IsAlive(side)) continue;
        PutLocal(side, {side->localPosition().x, 0.0f, d / 2.0f}, duration);
        Size(side, {d - 1.5f, 1.0f, 1.0f}, duration);
    }
    if (engine::IsAlive(topBorder)) {
        PutLocal(topBorder, {w / 2.0f, 0.0f, topBorder->localPosition().z}, duration);
        Size(topBorder, {w - 1.5f, 1.0f, 1.0f}, duration);
    }
    if (engine::IsAlive(bottomBorder)) {
        // Laid along the bottom edge by the width, as the scene's own layout does.
        PutLocal(bottomBorder, {bottomBorder->localPosition().x, 0.0f, w / 2.0f}, duration);
        Size(bottomBorder, {w - 1.5f, 1.0f, 1.0f}, duration);
    }
    Put(topRoad, {-0.25f, 0.0f, d + 0.25f}, duration);
    Put(rightRoad, {w + 0.25f, 0.0f, d + 0.25f}, duration);
    Put(bottomRoad, {w + 0.25f, 0.0f, -0.25f}, duration);
    Put(bottomParking, {w + 0.25f, 0.0f, 4.75f}, duration);
    Size(bottomParking, {w + 0.5f, 1.0f, 5.0f}, duration);
    Put(middleParking, {-0.25f, 0.01f, 4.73f}, duration);
    // The length is the depth left between the bottom and top pieces plus 0.04. At d = 12 that is
    // 2.54, which from z = 4.73 reaches 7.27, just past the top piece's 7.25. Up to d = 9 only the
    // 0.04 remains.
    Size(middleParking, {w + 0.5f, 1.0f, d > 9.0f ? d - 9.5f + 0.04f : 0.04f}, duration);
    Put(topParking, {-0.25f, 0.0f, d - 5.0f + 0.25f}, duration);
    Size(topParking, {w + 0.5f, 1.0f, 5.0f}, duration);
    if (parkingPatternMaterial)
        parkingPatternMaterial->SetVector(TILING_ID, {static_cast<float>(level.size.x / 3), 1.0f, 0.0f});
}

void EnvironmentController::Init(const Level& level, bool withLogo) {
    Apply(level, 0.0f);
    if (withLogo) {
        if (startPanel_) startPanel_->Init(level);
        // 1 is the pattern's state under the start panel; FirstTap() blends it down to 0.
        SetBlend(1.0f);
    } else {
        if (startPanel_) startPanel_->Hide();
        SetBlend(0.0f);
    }
}

// Pieces are paired by role, and a pair with a missing side is left as it is.
void EnvironmentController::Init(const EnvironmentController& other) {
    const std::pair<engine::Transform*, engine::Transform*> pieces[] = {
        {topEnvironment, other.topEnvironment},
        {rightEnvironment, other.rightEnvironment},
        {bottomEnvironment, other.bottomEnvironment},
        {leftEnvironment, other.leftEnvironment},
        {leftBorder, other.leftBorder},
        {topBorder, other.topBorder},
        {rightBorder, other.rightBorder},
        {bottomBorder, other.bottomBorder},
        {topRoad, other.topRoad},
        {rightRoad, other.rightRoad},
        {bottomRoad, other.bottomRoad},
        {bottomParking, other.bottomParking},
        {middleParking, other.middleParking},
        {topParking, other.topParking},
    };
    for (const auto& [mine, theirs] : pieces) {
        if (!engine::IsAlive(mine) || !engine::IsAlive(theirs)) continue;
        mine->SetPosition(theirs->position());
        mine->SetLocalScale(theirs->localScale());
    }
    if (parkingPatternMaterial && other.parkingPatternMaterial) {
        parkingPatternMaterial->SetVector(TILING_ID, other.parkingPatternMaterial->GetVector(TILING_ID));
        SetBlend(other.BlendValue());
        // A blend under way goes on from where it got to, over what was left of it.
        if (other.blending_) {
            // The time is scaled by the distance still to go: with a duration of 0.5 s, a blend
            // towards 0 that stands at 0.4 gets 0.2 s.
            const float from = other.BlendValue();
            StartBlend(from, other.blendTarget_, blendDuration * std::fabs(other.blendTarget_ - from));
        }
    }
    winAmountOfCoins = other.winAmountOfCoins;
    additionalCoinsAnimation = other.additionalCoinsAnimation;
    collectedAmount = other.collectedAmount;
    if (winPanel_ && other.winPanel_) {
        // Init() copies the look and whether the canvas is up; ContinueWin() then restarts the
        // timed parts on top of that.
        winPanel_->Init(*other.winPanel_);
        winPanel_->ContinueWin(*other.winPanel_);
        // The coins still in the air gather at this panel now.
        if (engine::IsAlive(coinsGatherTrigger) && engine::IsAlive(other.winPanel_->winCanvas) &&
            other.winPanel_->winCanvas->activeSelf())
            coinsGatherTrigger->transform()->SetPosition(winPanel_->CoinGatherPoint());
    }
    if (startPanel_ && other.startPanel_) startPanel_->Init(*other.startPanel_);
}

void EnvironmentController::Retire() {
    StopAllCoroutines();
    // Reset by hand because a stopped routine does not reach its last line, and a later copy would
    // resume a blend that no longer runs.
    blending_ = false;
    if (winPanel_) winPanel_->Close();
    gameObject()->SetActive(false);
}

void EnvironmentController::NewLevelTransition(const Level& level) {
    Apply(level, 0.5f);
}

void EnvironmentController::FirstTap() {
    if (startPanel_) startPanel_->FadeOut(blendDuration);
    StartBlend(1.0f, 0.0f, blendDuration);
}

void EnvironmentController::BlendToClear() {
    StartBlend(0.0f, 1.0f, blendDuration);
}

void EnvironmentController::StartBlend(float from, float to, float duration) {
    blendTarget_ = to;
    StartCoroutine(Blend(from, to, duration));
}

float EnvironmentController::BlendValue() const {
    return parkingPatternMaterial ? parkingPatternMaterial->GetFloat(BLEND_ID) : 0.0f;
}

void EnvironmentController::SetBlend(float value) {
    if (parkingPatternMaterial) parkingPatternMaterial->SetFloat(BLEND_ID, value);
}

engine::Routine EnvironmentController::Blend(float from, float to, float duration) {
    blending_ = true;
    // A duration of zero skips the loop and with it the division. The value set after the loop
    // lands exactly on the target, whatever the last frame's length.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime) {
        SetBlend(from + (to - from) * (elapsed / duration));
        co_await engine::NextFrame{};
    }
    SetBlend(to);
    blending_ = false;
}

void EnvironmentController::ShowStartPanel() {
    if (startPanel_) startPanel_->ShowStartPanel();
}

// Touch is turned off here, and the panel turns it on again once the x3 button has faded in. The
// counters are reset before the rain, since CollectCoin() works from them.
void EnvironmentController::ShowWinPanel(const Level& level, int coins) {
    UITouchHandler::Enabled = false;
    additionalCoinsAnimation = false;
    collectedAmount = 0;
    winAmountOfCoins = coins;
    if (winPanel_) {
        winPanel_->Show();
        if (engine::IsAlive(coinsGatherTrigger))
            coinsGatherTrigger->transform()->SetPosition(winPanel_->CoinGatherPoint());
    }
    CoinsRain::RainCoins(coins, level);
}

void EnvironmentController::HideWinPanel() {
    if (winPanel_) winPanel_->HideWinCanvas();
}

void EnvironmentController::CollectCoin() {
    collectedAmount += 1;
    // The argument climbs with the share collected and reaches 1.25 at the last coin: the fifth of
    // ten gives 1.0. The max() keeps an amount of zero from becoming a division by zero.
    GameAudioController::PlayCoinCollectAudio(0.75f + 0.5f * static_cast<float>(collectedAmount) /
                                                          static_cast<float>(std::max(winAmountOfCoins, 1)));
    if (!winPanel_) return;
    winPanel_->BounceCoin();
    winPanel_->SetCoinsAmount(collectedAmount);
    // The test is for equality, so coins beyond the expected amount do not start the buttons
    // again.
    if (collectedAmount == winAmountOfCoins) winPanel_->ShowButtons();
}

void EnvironmentController::CollectCoins() {
    GameController::CollectCoins(winAmountOfCoins);
}

void EnvironmentController::GetX3Click() {
    // The amount once, not three times: the button's video is not part of this game.
    GameController::CollectCoins(winAmountOfCoins);
    GameController::TurnsAfterRewardVideo += 1;
    GameController::CalculateNextLevel(true);
}

// The left out road is the answer for any road not matched below, null included. Each test checks
// road first, since a null one would otherwise equal a road field that is unset.
Vector3 EnvironmentController::GetFinishPosition(const engine::Transform* road) const {
    engine::Transform* end = leftOutRoadEndPoint;
    if (road && road == bottomRoad)
        end = bottomRoadEndPoint;
    else if (road && road == rightRoad)
        end = rightRoadEndPoint;
    else if (road && road == topRoad)
        end = topRoadEndPoint;
    return engine::IsAlive(end) ? end->position() : Vector3::zero();
}

namespace {
void Show(engine::Transform* t, bool value) {
    if (engine::IsAlive(t)) t->gameObject()->SetActive(value);
}
}  // namespace

void EnvironmentController::DisableTop() {
    Show(topEnvironment, false);
}
// EnableTop() and EnableBottomLeftAndRight() together bring back what this hides.
void EnvironmentController::DisableAll() {
    for (engine::Transform* t : {topEnvironment, rightEnvironment, bottomEnvironment, leftEnvironment})
        Show(t, false);
}
void EnvironmentController::EnableTop() {
    Show(topEnvironment, true);
}
void EnvironmentController::EnableBottomLeftAndRight() {
    for (engine::Transform* t : {rightEnvironment, bottomEnvironment, leftEnvironment}) Show(t, true);
}

}  // namespace parkingjam
