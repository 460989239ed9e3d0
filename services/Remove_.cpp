/*
 * Supplies the marker's empty method table; it has no behaviour.
 */
#include "services/Remove_.h"

void Remove_::Methods(engine::MethodTable<Remove_>& /*m*/) {}
