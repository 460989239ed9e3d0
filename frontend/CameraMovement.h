#pragma once

#include "engine/MonoBehaviour.h"

namespace frontend {

/// A scripted fly-around camera on an ellipse above the scene, timed by real time so a slowed game does not
/// slow it.
class CameraMovement : public engine::MonoBehaviour {
    ENGINE_METHODS(CameraMovement)

protected:
    void Update() override;
};

}  // namespace frontend
