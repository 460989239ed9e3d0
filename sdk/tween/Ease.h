#pragma once

namespace sdk {

/// The shape of a tween's progress over its duration: the usual easing curves, each in, out and in-out.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased fraction for a linear fraction t (clamped to 0..1; not a number reads as 0). Every curve gives 0
/// at 0 and 1 at 1; back and elastic curves leave 0..1 in between.
float EaseValue(Ease ease, float t);

/// The curve's name as written in data ("OutQuad"); "Linear" for a value outside the enum.
const char* EaseName(Ease ease);
/// The curve of that name; false (and `ease` untouched) for an unknown name.
bool ParseEase(const char* name, Ease& ease);

}  // namespace sdk
