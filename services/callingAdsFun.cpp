/*
 * Supplies the marker's empty method table; it has no behaviour.
 */
#include "services/callingAdsFun.h"

void callingAdsFun::Methods(engine::MethodTable<callingAdsFun>& /*m*/) {}
