/*
 * Repaints one material whenever the object is enabled; a missing car, an empty colour list or an
 * index outside the renderer's materials leaves the paint alone.
 */
#include "frontend/CarColor.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace frontend {

void CarColor::Methods(engine::MethodTable<CarColor>&) {}

void CarColor::OnEnable() {
    if (!engine::IsAlive(car) || carColor.empty()) return;
    auto* renderer = car->GetComponent<engine::Renderer>();
    if (!renderer || material < 0 || material >= renderer->materialCount()) return;
    const auto materials = renderer->materials();
    if (!materials[material]) return;
    // The upper bound is exclusive: three colours give 0 to 2.
    materials[material]->SetColor(carColor[engine::Random::Range(0, static_cast<int>(carColor.size()))]);
}

}  // namespace frontend
