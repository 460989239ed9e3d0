#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class TextMesh;
}

namespace frontend {

/// A car's number plate: shows the stored plate text ("uname").
class numberplat : public engine::MonoBehaviour {
    ENGINE_METHODS(numberplat)
public:
    /// The plate shown last set up (weak: null once its scene is gone).
    static engine::Ref<numberplat> instance;

    engine::TextMesh* txt = nullptr;  ///< the plate's 3D text

    /// Reads the stored plate text into the plate again.
    void nameupdate();

protected:
    void Start() override;
};

}  // namespace frontend
