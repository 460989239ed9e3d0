#pragma once

#include <memory>

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Material;
class Transform;
}  // namespace engine

namespace parkingjam {

class EnvironmentStartPanel;
class EnvironmentWinPanel;
class Level;

/// The environment around the grid: borders, the four roads with their end points, the parking-area pieces,
/// the start and win panels and the coins of a win.
class EnvironmentController : public engine::MonoBehaviour {
    ENGINE_METHODS(EnvironmentController)
public:
    engine::Transform* topEnvironment = nullptr;
    engine::Transform* rightEnvironment = nullptr;
    engine::Transform* bottomEnvironment = nullptr;
    engine::Transform* leftEnvironment = nullptr;
    engine::Transform* leftBorder = nullptr;
    engine::Transform* topBorder = nullptr;
    engine::Transform* rightBorder = nullptr;
    engine::Transform* bottomBorder = nullptr;
    engine::Transform* topRoad = nullptr;
    engine::Transform* rightRoad = nullptr;
    engine::Transform* bottomRoad = nullptr;
    engine::Transform* leftOutRoadEndPoint = nullptr;
    engine::Transform* bottomRoadEndPoint = nullptr;
    engine::Transform* rightRoadEndPoint = nullptr;
    engine::Transform* topRoadEndPoint = nullptr;
    engine::Transform* bottomParking = nullptr;
    engine::Transform* middleParking = nullptr;
    engine::Transform* topParking = nullptr;
    engine::Transform* topFreeParking = nullptr;
    engine::Transform* bottomFreeParking = nullptr;
    std::shared_ptr<engine::Material> parkingPatternMaterial;
    float blendDuration = 0.5f;
    engine::Collider* coinsGatherTrigger = nullptr;
    int winAmountOfCoins = 0;
    bool additionalCoinsAnimation = false;
    int collectedAmount = 0;

    static const int TILING_ID;
    static const int BLEND_ID;

    EnvironmentWinPanel* WinPanel() const { return winPanel_; }
    EnvironmentStartPanel* StartPanel() const { return startPanel_; }

    /// Lays the pieces out around the level; with the logo the start panel is up and the pattern full.
    void Init(const Level& level, bool withLogo);
    /// Takes the layout, roads and panels of the environment it replaces, and the win under way on it: its
    /// coin counts, the coins still to arrive, the pending hand-over and the pattern's running blend.
    void Init(const EnvironmentController& other);
    /// Steps aside for another lot: nothing of it runs on, and it is hidden until it is chosen again.
    void Retire();
    /// Moves the pieces to the next level's layout.
    void NewLevelTransition(const Level& level);
    void FirstTap();
    void BlendToClear();
    void ShowStartPanel();
    void ShowWinPanel(const Level& level, int coins);
    void HideWinPanel();
    /// A rained coin arrived at the panel.
    void CollectCoin();
    /// Credits the win's puzzle coins.
    void CollectCoins();
    /// The win panel's x3 button.
    void GetX3Click();
    engine::Vector3 GetFinishPosition(const engine::Transform* road) const;
    void DisableTop();
    void DisableAll();
    void EnableTop();
    void EnableBottomLeftAndRight();
    float BlendValue() const;

protected:
    void Awake() override;

private:
    struct Layout {
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    void Apply(const Level& level, float duration);
    engine::Routine Blend(float from, float to, float duration);
    void StartBlend(float from, float to, float duration);
    void SetBlend(float value);

    bool blending_ = false;  ///< a blend routine runs towards blendTarget_
    float blendTarget_ = 0.0f;

    EnvironmentWinPanel* winPanel_ = nullptr;
    EnvironmentStartPanel* startPanel_ = nullptr;
};

}  // namespace parkingjam
