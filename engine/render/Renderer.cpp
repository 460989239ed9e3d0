/*
 * Manages a renderer's material slots and works out its world box and visibility. A slot holds a
 * material and a flag saying whether it belongs to this renderer; the non-shared getters go
 * through Own, which swaps a shared material for a copy. isVisible tests the box from bounds
 * against the cameras.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

// Copies at most once per assigned material: "Wood" becomes "Wood (Instance)", and later calls
// return that copy, as does sharedMaterial. An empty slot stays null and unowned.
std::shared_ptr<Material> Renderer::Own(Slot& slot) {
    if (slot.material && !slot.own) {
        auto copy = std::make_shared<Material>(*slot.material);
        copy->name = slot.material->name + " (Instance)";
        slot.material = std::move(copy);
        slot.own = true;
    }
    return slot.material;
}

std::shared_ptr<Material> Renderer::material() {
    return slots_.empty() ? nullptr : Own(slots_.front());
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    if (slots_.empty()) slots_.emplace_back();
    // Marked as own, so material() returns this very object and never copies it.
    slots_.front() = {std::move(value), true};
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> found;
    found.reserve(slots_.size());
    // Null slots are kept, so positions match the slot indices.
    for (Slot& slot : slots_) found.push_back(Own(slot));
    return found;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> values) {
    slots_.clear();
    for (auto& value : values) slots_.push_back({std::move(value), true});
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = {std::move(value), false};
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> found;
    found.reserve(slots_.size());
    for (const Slot& slot : slots_) found.push_back(slot.material);
    return found;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    slots_.clear();
    for (auto& value : values) slots_.push_back({std::move(value), false});
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    const Bounds local = drawnLocalBounds();
    if (!t) return local;
    const Vector3 c = local.center;
    const Vector3 e = local.extents;
    // Starts as a point at the transformed centre, so the box grows only around the object and
    // doesn't take in the world origin.
    Bounds world(t->TransformPoint(c), Vector3::zero());
    // The three bits of the counter pick the signs: corner 5 (binary 101) is +x, -y, +z. All eight
    // are needed because rotation can make any of them outermost; a unit cube turned 45 degrees
    // about y gets a box about 1.41 wide in x and z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{c.x + (corner & 1 ? e.x : -e.x), c.y + (corner & 2 ? e.y : -e.y),
                            c.z + (corner & 4 ? e.z : -e.z)};
        world.Encapsulate(t->TransformPoint(local));
    }
    return world;
}

bool Renderer::isVisible() const {
    if (forceRenderingOff || !isActiveAndEnabled()) return false;
    // Computed once for all cameras; the cheap tests above come first.
    const Bounds box = bounds();
    const int layer = gameObject()->layer;
    for (const Camera* camera : Camera::allCameras())
        if (camera->CanSee(box, layer)) return true;
    return false;
}

}  // namespace engine
