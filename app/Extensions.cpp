#include "app/Extensions.h"

#include "app/DriveActions.h"

namespace app {

void Extensions::RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Service settings and driving verbs join here as their layers arrive.
    RegisterDriveActions();
}

}  // namespace app
