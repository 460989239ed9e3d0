#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

/// Names the mesh that the object's MeshRenderer draws (headless a mesh is known by its name only).
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::string meshName) : mesh(std::move(meshName)) {}

    /// The mesh's name, e.g. "Cube".
    std::string mesh;
};

}  // namespace engine
