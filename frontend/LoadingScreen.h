#pragma once

#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace frontend {

/// Shows a loading hint picked at random, and a new one every 1.5 s.
class LoadingScreen : public engine::MonoBehaviour {
    ENGINE_METHODS(LoadingScreen)
public:
    bool isInstructionsOn = true;                  ///< whether hints are shown at all
    engine::Text* InstructiosText = nullptr;       ///< where the hint is shown
    std::vector<std::string> LoadingInstrucitons;  ///< the hints to pick from (repeats allowed)

    /// Seconds between two hints.
    static constexpr float kPeriod = 1.5f;

    /// Reached by InvokeRepeating: shows one hint picked at random.
    void SetInstruciton();

protected:
    void Start() override;
};

}  // namespace frontend
