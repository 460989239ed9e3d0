/*
 * Forwards each peg collision to the current wheel, which plays the hit clip.
 */
#include "wheel/DotForSound.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "wheel/FortuneWheel.h"

namespace Kavrel {

void DotForSound::Methods(engine::MethodTable<DotForSound>&) {}

void DotForSound::Start() {
    // A sprite assigned beforehand is kept.
    if (!pointSprite) pointSprite = GetComponent<engine::SpriteRenderer>();
}

void DotForSound::OnCollisionEnter2D(const engine::Collision2D&) {
    // Without a wheel, the hit stays silent.
    if (FortuneWheel* wheel = FortuneWheel::Instance()) wheel->PlayHitClip();
}

}  // namespace Kavrel
