#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// The classic splash: after 4 s it loads the scene at build index 1.
class Splashscene : public engine::MonoBehaviour {
    ENGINE_METHODS(Splashscene)
public:
    /// Loads the scene at build index 1.
    void ChangeScene();

protected:
    void Start() override;
};

}  // namespace classic
