#include "parking/FaceCamera.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace parking {

void FaceCamera::Methods(engine::MethodTable<FaceCamera>&) {}

void FaceCamera::Start() {
    engine::Camera* main = engine::Camera::main();
    mainCameraTransform = main ? main->transform() : nullptr;
}

void FaceCamera::Update() {
    if (FrameDelay <= 0 || engine::Time::frameCount % FrameDelay != 0) return;
    engine::Transform* target = mainCameraTransform.get();
    if (!target) return;
    transform()->LookAt(target);
    // LookAt points the forward axis at the camera; the label's face is its back.
    transform()->Rotate(engine::Vector3::up(), 180.0f, engine::Space::Self);
}

}  // namespace parking
