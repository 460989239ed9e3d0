#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace parkingjam {

class Level;

/// Frames the level: straight on for the menu stages, turned for play.
class CameraController : public engine::MonoBehaviour {
    ENGINE_METHODS(CameraController)
public:
    static engine::Ref<CameraController> instance;
    static engine::Ref<engine::Camera> MainCamera;
    static float hfov;  ///< horizontal field of view, radians

    float customFar = 60.0f;  ///< the field of view the opening settles on, degrees
    float pitch = 60.0f;      ///< the camera's base pitch, degrees down

    void Init(const Level& level);
    void ChangeAngleToGamePosition(const Level& level);
    void ChangeAngleToMenuPosition(const Level& level);
    /// Where the camera stands to frame a width `s` of the level at that yaw.
    engine::Vector3 GetCameraPosition(const Level& level, float yaw, float s) const;
    void SetCustomCameraFar();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Move(const Level& level, float yaw, float s);
    engine::Routine Opening();
};

}  // namespace parkingjam
