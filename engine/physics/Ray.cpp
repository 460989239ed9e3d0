/*
 * Builds a ray's text from its two vectors' own ToString.
 */
#include "engine/physics/Ray.h"

namespace engine {

std::string Ray::ToString() const {
    return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString();
}

}  // namespace engine
