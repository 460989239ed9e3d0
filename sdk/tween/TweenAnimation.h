#pragma once

#include <functional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "sdk/tween/Ease.h"
#include "sdk/tween/LoopType.h"
#include "sdk/tween/Tween.h"

namespace sdk {

/// A tween set up on an object as scene data (a button's highlight pulse, a panel's fade): what it changes on
/// its own object, to what, how. It plays by itself from Start when `autoPlay` is on, otherwise on Play.
class TweenAnimation : public engine::MonoBehaviour {
    ENGINE_METHODS(TweenAnimation)

public:
    /// What the tween changes on the object.
    enum class Kind {
        Move,         ///< world position, to endValue
        LocalMove,    ///< local position, to endValue
        Scale,        ///< local scale, to endValue
        Rotate,       ///< world Euler angles, to endValue
        LocalRotate,  ///< local Euler angles, to endValue
        AnchorPos,    ///< the UI rectangle's anchored position, to (endValue.x, endValue.y)
        Color,        ///< the UI graphic's colour, to endColor
        Fade,         ///< the canvas group's alpha, or else the UI graphic's, to endAlpha
    };

    Kind kind = Kind::Scale;  ///< what changes
    /// End of a move, scale, rotation or anchored position.
    engine::Vector3 endValue = engine::Vector3::one();
    engine::Color endColor = engine::Color::white();  ///< end of a Color tween
    float endAlpha = 1.0f;                            ///< end of a Fade
    float duration = 1.0f;                            ///< seconds of one loop
    float delay = 0.0f;                               ///< seconds before it begins
    Ease ease = Ease::OutQuad;                        ///< the easing curve
    int loops = 1;                                    ///< -1: forever
    LoopType loopType = LoopType::Restart;            ///< what each loop's end does
    bool isRelative = false;                          ///< the end value is an offset from the start
    bool isFrom = false;           ///< plays from the end value back to the value the object has
    bool autoPlay = true;          ///< starts by itself in Start
    bool autoKill = true;          ///< dropped when complete (Play then makes a fresh one)
    bool ignoreTimeScale = false;  ///< runs on unscaled time
    std::string id;                ///< the tween's id, for Tweens::Kill
    /// Called each time the tween completes.
    std::function<void()> onComplete;

    /// Plays the tween, making it (from the object's present state) when there is none alive.
    void Play();
    /// Holds the tween where it is.
    void Pause();
    /// Plays it again from its start.
    void Restart();
    /// Puts the object back to the tween's start and pauses.
    void Rewind();
    /// Jumps to the end.
    void Complete();
    /// Stops the tween for good (Play then makes a new one).
    void Kill();

    /// The live tween, or null.
    Tween::Ptr tween() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween::Ptr Create();

    Tween::Ptr tween_;
};

}  // namespace sdk
