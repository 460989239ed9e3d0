/*
 * Passes each message on unchanged to the engine's debug log.
 */
#include "services/Logging.h"

#include "engine/Debug.h"

void Logging::Log(const std::string& message) {
    engine::Debug::Log(message);
}
