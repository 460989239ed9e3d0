#pragma once

namespace engine {

/// Grip of a tyre against its slip: rises to an extremum, then falls to an asymptote where it slides.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;    ///< slip at the peak of grip
    float extremumValue = 1.0f;   ///< friction coefficient at the peak
    float asymptoteSlip = 0.8f;   ///< slip from which the tyre slides
    float asymptoteValue = 0.5f;  ///< friction coefficient while sliding
    float stiffness = 1.0f;       ///< multiplier of the whole curve (0 is ice)

    /// The friction coefficient at that slip (its sign ignored), stiffness applied.
    float Evaluate(float slip) const;
};

}  // namespace engine
