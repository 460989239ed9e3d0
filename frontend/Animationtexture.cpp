/*
 * Adds speed times frame time to a running offset and writes it to the material. The offset grows
 * even while the renderer is missing or disabled, so scrolling does not resume where it stopped.
 */
#include "frontend/Animationtexture.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace frontend {

void Animationtexture::Methods(engine::MethodTable<Animationtexture>&) {}

void Animationtexture::LateUpdate() {
    uvOffset += Animationspeed * engine::Time::deltaTime;
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->enabled()) return;
    if (auto material = renderer->material()) material->SetTextureOffset(kTextureProperty, uvOffset);
}

}  // namespace frontend
