#pragma once

#include "engine/MonoBehaviour.h"

namespace app_tests {

/// The placeholder start-up scene's one behaviour: its start button greets.
class StartupGreeter : public engine::MonoBehaviour {
    ENGINE_METHODS(StartupGreeter)

public:
    /// Bound to StartButton: logs a greeting and remembers, in "greeted", that it was pressed.
    void Greet();
};

}  // namespace app_tests
