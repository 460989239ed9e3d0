/*
 * Builds common scene pieces from small helpers: Part makes a child object, Placed positions it
 * and Solid gives it a collider. The camera rig and the pedal controls are assembled from objects
 * and components in the same way, and callers get references or pointers to adjust further. The
 * scene creates the objects, so the returned pointers carry no ownership.
 */
#include "content/SceneParts.h"

#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "parking/CustomCamera.h"

namespace content::parts {

engine::GameObject& Part(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& part = parent.scene()->CreateObject(name, &parent);
    // The object is created first and switched off afterwards, so a hidden part still exists and
    // can be filled by the caller.
    if (!active) part.SetActive(false);
    return part;
}

engine::GameObject& Placed(engine::GameObject& parent, const std::string& name,
                           const engine::Vector3& localPosition) {
    engine::GameObject& part = Part(parent, name);
    part.transform()->SetLocalPosition(localPosition);
    return part;
}

engine::GameObject& Solid(engine::GameObject& parent, const std::string& name,
                          const engine::Vector3& localPosition, const engine::Vector3& size) {
    engine::GameObject& block = Placed(parent, name, localPosition);
    // The position is the block's centre: a floor 0.5 high placed at y = -0.25 has its top at y =
    // 0 in the parent's space.
    block.AddComponent<engine::BoxCollider>(size);
    return block;
}

parking::CustomCamera& ChaseRig(engine::GameObject& car, float farClipPlane) {
    engine::Scene& scene = *car.scene();
    // The rig hangs below the car, so switching the car off takes its camera and listener with it.
    engine::GameObject& rig = scene.CreateObject("CameraRig", &car);
    auto* chase = rig.AddComponent<parking::CustomCamera>();
    chase->playerCar = &car;
    engine::GameObject& camera = scene.CreateObject("Camera", &rig);
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>()->farClipPlane = farClipPlane;
    camera.AddComponent<engine::AudioListener>();
    // The chase behaviour is returned rather than the camera, so that a caller can tune how the
    // car is followed.
    return *chase;
}

std::vector<engine::GameObject*> PedalHud(engine::GameObject& parent, std::span<const Pedal> pedals) {
    std::vector<engine::GameObject*> made;
    for (const Pedal& pedal : pedals) {
        engine::GameObject& control = ui::Child(parent, pedal.name);
        // The image gives the control something to draw and to be hit by touches.
        control.AddComponent<engine::Image>();
        control.AddComponent<sdk::ControllerButton>()->kind = pedal.kind;
        // Controls without a rectangle take grid cells as the loop reaches them, so reordering the
        // pedals moves them on the screen.
        if (pedal.at)
            ui::Place(control, *pedal.at);
        else
            ui::PlaceInGrid(control);
        made.push_back(&control);
    }
    return made;
}

std::vector<engine::GameObject*> CornerPedalHud(engine::GameObject& parent,
                                                const std::array<engine::Vector2, 5>& offsets) {
    using Kind = sdk::ControllerButton::Kind;
    // The corners are given as fractions of the parent: x = 0 is its left edge, x = 1 its right,
    // and y = 0 the bottom.
    const engine::Vector2 left{0.0f, 0.0f};
    const engine::Vector2 right{1.0f, 0.0f};
    // Offsets point to centres, so with a side of 160 an offset of {100, 100} from the left corner
    // covers 20 to 180 pixels both ways.
    const engine::Vector2 size{kCornerPedalSide, kCornerPedalSide};
    // The order ties each offset to its control and also fixes the order of the returned objects,
    // so callers that index either depend on it.
    const Pedal pedals[] = {{"LeftBtn", Kind::Left, ui::Spot{left, offsets[0], size}},
                            {"RightBtn", Kind::Right, ui::Spot{left, offsets[1], size}},
                            {"raceBtn", Kind::Gas, ui::Spot{right, offsets[2], size}},
                            {"reverseBtn", Kind::Brake, ui::Spot{right, offsets[3], size}},
                            {"HandbrakeBtn", Kind::Handbrake, ui::Spot{right, offsets[4], size}}};
    return PedalHud(parent, pedals);
}

}  // namespace content::parts
