#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class AdsManager;

namespace Kavrel {

class DotLight;
class TimerForSpin;
class WheelPart;

/// The prize wheel: spins on a free spin or for a rewarded video, selects the segment that last touched the
/// pointer, grants its prize and opens the result panel with its multiplier, gift-box and try-again offers;
/// it also runs the rim lamps and the peg ticks.
///
/// Its balance is the game's "coins": every change re-reads the stored value and adds to it, so coins earned
/// elsewhere while the wheel lives are kept.
class FortuneWheel : public engine::MonoBehaviour {
    ENGINE_METHODS(FortuneWheel)
public:
    /// Free spins a fresh install starts with.
    static constexpr int kInitialFreeSpins = 10000;

    // Set by the scene.
    std::vector<engine::GameObject*> ObjectsToTurnOffOnSpin;  ///< hidden from spin start to the grant
    engine::Button* spinButton = nullptr;                     ///< the spin button
    engine::Text* coinsText = nullptr;                        ///< the balance
    engine::Text* selectedText = nullptr;                     ///< the reward text passing the pointer
    engine::Text* PriceText = nullptr;                        ///< free spins left, or "WATCH VIDEO"
    engine::GameObject* VideoIcon = nullptr;                  ///< shown while a spin costs a video
    TimerForSpin* timer4Spin = nullptr;                       ///< the hourly free spin
    engine::Transform* wheelToRotate = nullptr;               ///< the turning wheel
    engine::Transform* wheelPartsParent = nullptr;            ///< parent of the segments
    engine::Transform* lightsParent = nullptr;                ///< parent of the rim lamps
    engine::Image* PlatformRewardHolder = nullptr;            ///< the prize sprite on the wheel's platform
    engine::GameObject* FinishPanel = nullptr;                ///< the result panel; child 0 is the prize card
    engine::GameObject* RewardMultiplyBtn = nullptr;          ///< watch to multiply
    engine::GameObject* OpenGiftBtn = nullptr;                ///< watch to open the gift box
    engine::GameObject* CollectBtn = nullptr;                 ///< collect (bound in the scene)
    engine::GameObject* TryAgainBtn = nullptr;                ///< spin again after a duck; carries a Button
    engine::GameObject* ConfettiObj = nullptr;                ///< confetti of a won prize
    engine::Text* PanelPrizeText = nullptr;                   ///< the prize on the panel, or a running count
    engine::Text* PanelStatmentText = nullptr;                ///< the statement above it
    engine::Image* PanelPrizeHolder = nullptr;                ///< the prize sprite on the panel
    std::vector<std::shared_ptr<engine::Sprite>> PrizesSprites;  ///< one per segment index

    // State.
    int _selectReward = 0;                                ///< the selected segment
    int _coins = 0;                                       ///< the balance as last read or written
    int count = 0;                                        ///< idle blink steps since the last running light
    int cost = 300;                                       ///< the balance when "coins" is absent
    std::vector<engine::AudioSource*> audSource;          ///< the tick players
    std::vector<WheelPart*> wheelParts;                   ///< the segments
    std::vector<DotLight*> lightObjs;                     ///< the rim lamps
    std::array<std::shared_ptr<engine::Sprite>, 2> dots;  ///< lamp sprites: 0 unlit, 1 lit
    bool spinning = false;                                ///< from spin start to the grant
    float anglePerReward = 0.0f;                          ///< degrees per segment
    float anglePerLight = 0.0f;                           ///< degrees per lamp

    /// The wheel of the loaded scene: the cached one while it lives, else looked up; null when none.
    static FortuneWheel* Instance();
    /// The cached instance behind Instance() (weak: reads null once its scene is gone).
    static engine::Ref<FortuneWheel> instance_;

    /// The number of prizes in the settings.
    int rewardCount() const;
    /// The value of segment n in the settings (0 outside them).
    int PrizeValue(int n) const;
    int Coins() const { return _coins; }
    /// Stores, shows and writes the balance.
    void SetCoins(int value);
    int SelectedReward() const { return _selectReward; }
    /// Stores the selection, kept inside the segment indices, and shows its reward text while turning.
    void SetSelectedReward(int value);
    /// True while a spin turns or stands in its stop pause.
    bool IsSpinning() const { return spinning; }

    /// The spin button and the try-again button: a free spin, else a rewarded video that pays the spin.
    void SpinBtnPressed();
    /// Spends a free spin when there is one and starts the spin (also the reward of a spin video).
    void onClickSpinNow();
    /// Draws the stop and starts the rotation.
    void StartSpin();
    /// The reward text of segment n; an odd n also sets the statement text.
    std::string GetReward(int n);
    /// Grants the special prize of a segment whose value is 0.
    void SetReward(int n);
    /// Grants the selected prize and opens the result panel.
    void GivePrize();
    /// The multiplier offer: a rewarded video that pays MultiplyReward.
    void WatchVideoToMultiplyReward();
    /// The gift-box offer: a rewarded video that pays OpenGiftBox.
    void WatchVideoToOpenReward();
    /// Grants the prize again four times over (five times in all for coins; +5 free spins; 10X to 10000).
    void MultiplyReward();
    /// Re-rolls the prize and grants it a second later.
    void OpenGiftBox();
    /// Resets the selection and hides the result panel.
    void ClosePanel();
    /// Stops every routine of the wheel and starts the idle lamps (true) or the spinning chase (false).
    void AnimateWheel(bool playAnim);
    /// Plays one tick on the first free tick player; dropped when all are busy.
    void PlayHitClip();
    /// The same as PlayHitClip.
    void HitStart(engine::SpriteRenderer* unused);

    /// Shows or hides every object of the list.
    static void ChangeActiveStateOfArray(const std::vector<engine::GameObject*>& objects, bool value);
    /// "WATCH VIDEO" for no free spins, else the count followed by " FREE SPIN LEFT".
    static std::string PriceTextFor(int freeSpins);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static constexpr int kFreeSpinIndex = 1;
    static constexpr int kTenXIndex = 3;
    static constexpr int kGiftIndex = 5;
    static constexpr int kDuckIndex = 7;
    static constexpr int kTenXCoins = 2000;
    static constexpr const char* kWonStatement = "CONGRATS! YOU HAVE WON ";

    /// Where a spin stands; a spin, or the opening of its result panel, whose routine ended with the wheel
    /// hidden is finished on the next show.
    enum class Phase { Idle, Turning, Stopped, Opening };

    engine::Routine RotateWheel(float time, float maxAngle);
    engine::Routine ContinueRotation();
    engine::Routine ShowHideParticles();
    engine::Routine OpenPanel(int n);
    engine::Routine CountUp(engine::Text* l, int targetValue, float incrementTime, int startingValue);
    engine::Routine PlayAnimationWhenStationary(std::shared_ptr<engine::Sprite> sp1,
                                                std::shared_ptr<engine::Sprite> sp2);
    engine::Routine SymetricLightMovement(int index);
    engine::Routine LightAnimDuringSpinning(int index);

    /// The free spins left.
    static int FreeSpins();
    /// The advertising manager of the loaded scenes, or null (logged).
    static AdsManager* FindAdsManager();

    void PrepareRotation(float time, float maxAngle);
    void StopSequence();
    void AddCoins(long long amount);
    void GrantPrize(int n);
    void PayPendingGift();
    void RefreshPriceText() const;
    void RefreshVideoIcon() const;
    void SetLamp(int index, bool lit) const;
    void SaveBalance();

    Phase phase_ = Phase::Idle;
    float rotationStart_ = 0.0f;
    float rotationSpan_ = 0.0f;
    float rotationTime_ = 0.0f;
    float rotationElapsed_ = 0.0f;
    float rotationTarget_ = 0.0f;
    int openingPrize_ = 0;                 // the prize whose panel is opening
    std::optional<int> giftPrize_;         // the gift box's re-roll until it is granted
    std::optional<int> panelCountTarget_;  // where a running count on the panel's prize text ends
    bool shownOnce_ = false;
};

}  // namespace Kavrel
