/*
 * Keeps the --culture choice in a string that parsing fills and Apply later turns into the
 * engine's current culture.
 */
#include "app/CultureFlag.h"

#include <CLI/CLI.hpp>

#include <string>

#include "engine/Statics.h"
#include "engine/text/CultureInfo.h"

namespace app {

namespace {

constexpr const char* kDefaultCulture = "en-US";

std::string chosen = kDefaultCulture;
// Registers a reset with the engine's statics that restores en-US, so an earlier choice does not
// carry over.
const bool chosenReset = engine::Statics::Register([] { chosen = kDefaultCulture; });

}  // namespace

void CultureFlag::Declare(CLI::App& group) {
    group.add_option("--culture", chosen, "The culture of number and date texts (en-US, de-DE)")
        ->type_name("NAME")
        ->check(CLI::Validator(
            [](std::string& name) -> std::string {
                // The engine's lookup takes "" for the invariant culture, which is no choice a player makes.
                if (name.empty()) return "an empty value";
                // CLI11 takes an empty result as acceptance and any other text as the error
                // message.
                return engine::CultureInfo::Find(name) ? "" : "unknown culture '" + name + "' (en-US, de-DE)";
            },
            "CULTURE"))
        ->capture_default_str();
}

void CultureFlag::Apply() {
    // If the lookup finds nothing, the current culture stays as it is.
    if (const engine::CultureInfo* culture = engine::CultureInfo::Find(chosen))
        engine::CultureInfo::SetCurrentCulture(*culture);
}

}  // namespace app
