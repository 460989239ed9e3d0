/*
 * Start tests once whether the image's texture can be read and keeps it in readable_ only if it
 * can. The raycast filter then maps the screen point into the image's rectangle, samples that
 * texture there and compares the alpha with the threshold. While readable_ is null the filter
 * accepts the point, so a failed test leaves the button clickable instead of dead.
 */
#include "frontend/AlphaButtonClickMask.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace frontend {

namespace {
const char* const kNeedsReadableTexture = "This script need an Image with a readbale Texture2D to work.";
}  // namespace

void AlphaButtonClickMask::Methods(engine::MethodTable<AlphaButtonClickMask>&) {}

void AlphaButtonClickMask::Start() {
    _image = GetComponent<engine::Image>();
    const auto texture = _image && _image->sprite ? _image->sprite->texture : nullptr;
    if (!texture) {
        engine::Debug::LogError(kNeedsReadableTexture);
        return;
    }
    // The pixels are thrown away: the call is made to see whether it throws. readable_ is set
    // after it, so an exception leaves readable_ null.
    try {
        texture->GetPixels();
        readable_ = texture;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        engine::Debug::LogError(kNeedsReadableTexture);
    }
}

bool AlphaButtonClickMask::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                                  engine::Camera* eventCamera) const {
    if (!readable_ || !_image || !_image->sprite) return true;
    const engine::RectTransform* rect = _image->rectTransform();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                          local))
        return false;
    const engine::Rect size = rect->rect();
    const engine::Rect area = _image->sprite->textureRect();
    const float textureWidth = static_cast<float>(readable_->width());
    const float textureHeight = static_cast<float>(readable_->height());
    // The sizes are divisors below, so a collapsed rectangle or an empty texture takes no click.
    if (size.width == 0.0f || size.height == 0.0f || textureWidth <= 0.0f || textureHeight <= 0.0f)
        return false;
    const float u = (area.x + area.width * (1.0f + local.x / size.width)) / textureWidth;
    const float v = (area.y + area.height * (1.0f + local.y / size.height)) / textureHeight;
    return readable_->GetPixelBilinear(u, v).a > kAlphaThreshold;
}

}  // namespace frontend
