#pragma once

namespace engine {

/// Smoothing of a body's drawn pose between physics steps; the headless engine draws nothing, so it is kept
/// only.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

}  // namespace engine
