/*
 * Connects the other layers' flags and script verbs to the command line and the script registry,
 * once per process. It has to run before a CommandLine is constructed, because the constructor is
 * what declares the flags.
 */
#include "app/Extensions.h"

#include "app/AudioChecks.h"
#include "app/ClockActions.h"
#include "app/CommandLine.h"
#include "app/CrossPromotionActions.h"
#include "app/CultureFlag.h"
#include "app/DriveActions.h"
#include "app/FeedFlag.h"
#include "app/TouchActions.h"
#include "app/TouchGate.h"
#include "content/services/ServiceFlags.h"
#include "sdk/purchase/StoreFlag.h"

namespace app {

void Extensions::RegisterAll() {
    // The guard outlives CommandLine::ClearExtensions, so a later call does not add the cleared
    // extensions again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Service settings and driving verbs join here as their layers arrive.
    RegisterDriveActions();
    RegisterTouchActions();
    TouchGate::Register();
    RegisterAudioChecks();
    // The order of these AddExtension calls is also the order of apply: Services, Store, Feed,
    // Culture.
    CommandLine::AddExtension("Services", content::ServiceFlags::Declare, content::ServiceFlags::Apply);
    CommandLine::AddExtension("Store", sdk::StoreFlag::Declare, sdk::StoreFlag::Apply);
    RegisterCrossPromotionActions();
    CommandLine::AddExtension("Feed", FeedFlag::Declare, FeedFlag::Apply);
    ClockActions::Register();
    CommandLine::AddExtension("Culture", CultureFlag::Declare, CultureFlag::Apply);
}

}  // namespace app
