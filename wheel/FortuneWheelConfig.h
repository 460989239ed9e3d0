#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace Kavrel {

/// The prize wheel's settings, set in the scene: the prizes, the spin's length and turns, its easing, the
/// lamp sprites and the peg tick.
class FortuneWheelConfig : public engine::MonoBehaviour {
    ENGINE_METHODS(FortuneWheelConfig)
public:
    /// One value per segment in segment order: coins, or 0 for the special prize of that index.
    std::vector<int> prizes = std::vector<int>(8, 0);
    /// The tick a peg plays when it hits the pointer.
    std::shared_ptr<engine::AudioClip> tingSound;
    /// Whole extra turns of every spin; drawn before the first frame.
    int speedMultiplier = 0;
    /// Seconds every spin takes; drawn before the first frame.
    int duration = 0;
    /// Lamp sprites: 0 unlit, 1 lit.
    std::array<std::shared_ptr<engine::Sprite>, 2> illuminatiDots;
    /// Normalised spin time 0..1 to the covered share 0..1 of the rotation.
    engine::AnimationCurve animationCurve;

    /// The settings of the loaded scene: the cached one while it lives, else looked up among the active
    /// components; null when there is none.
    static FortuneWheelConfig* Instance();
    /// The cached instance behind Instance() (weak: reads null once its scene is gone).
    static engine::Ref<FortuneWheelConfig> instance_;

    /// Draws speedMultiplier and duration, once for the component's lifetime (before its first frame, or at
    /// a spin that comes sooner).
    void DrawSpin();

    /// A value with thousands separators and no decimals, in the current culture ("{0:n0}").
    static std::string GetValueFormated(int value);

protected:
    void Start() override;

private:
    bool drawn_ = false;
};

}  // namespace Kavrel
