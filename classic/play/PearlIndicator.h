#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace classic {

/// Shows the pearl balance, refreshed every second.
class PearlIndicator : public engine::MonoBehaviour {
    ENGINE_METHODS(PearlIndicator)
public:
    engine::Text* text = nullptr;  ///< its own text, taken at start

    /// Writes the balance with thousands grouping and at least two digits.
    void Tick();

protected:
    void Start() override;
};

}  // namespace classic
