#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace parking {

/// Keeps a label turned towards the main camera, turning only every few frames to save work.
class FaceCamera : public engine::MonoBehaviour {
    ENGINE_METHODS(FaceCamera)
public:
    engine::Ref<engine::Transform> mainCameraTransform;  ///< the main camera's, found before the first frame
    int FrameDelay = 10;                                 ///< turn on every this many frames

protected:
    void Start() override;
    void Update() override;
};

}  // namespace parking
