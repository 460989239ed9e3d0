#include "classic/play/IfHasItem.h"

namespace classic {

void IfHasItem::Methods(engine::MethodTable<IfHasItem>& /*m*/) {}

}  // namespace classic
