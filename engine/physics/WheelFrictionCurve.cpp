#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    const float stiff = std::max(0.0f, stiffness);
    float value;
    if (extremumSlip <= 0.0f || s >= asymptoteSlip) {
        value = s >= asymptoteSlip ? asymptoteValue : extremumValue;
    } else if (s <= extremumSlip) {
        // A smooth rise to the peak, so that small slips give proportionally small forces.
        const float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);
    } else {
        const float t = (s - extremumSlip) / std::max(1e-6f, asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    }
    return std::max(0.0f, value) * stiff;
}

}  // namespace engine
