#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Marks a vehicle model template whose vehicle the garage shows but does not sell.
class CarIsSpecial : public engine::MonoBehaviour {};

}  // namespace classic
