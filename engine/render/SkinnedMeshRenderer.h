#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh bent by a skeleton (a character); headless only its data and the renderer's state count.
class SkinnedMeshRenderer : public Renderer {
public:
    /// The name of the mesh it draws.
    std::string sharedMesh;
    /// The top bone of the skeleton; reads null once that object is gone.
    Ref<Transform> rootBone;
    /// Keeps animating the skin while no camera sees it.
    bool updateWhenOffscreen = false;
};

}  // namespace engine
