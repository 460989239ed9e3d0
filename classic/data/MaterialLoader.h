#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Marks a vehicle model template whose vehicle takes paints and textures in the garage.
class MaterialLoader : public engine::MonoBehaviour {};

}  // namespace classic
