/*
 * Adds nothing to the method table; lamps hold only data.
 */
#include "wheel/DotLight.h"

namespace Kavrel {

void DotLight::Methods(engine::MethodTable<DotLight>&) {}

}  // namespace Kavrel
