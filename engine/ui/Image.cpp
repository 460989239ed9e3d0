#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) {
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    // A sprite of 100 pixels per unit on a canvas of 100 reference pixels per unit is one unit per pixel.
    float referencePixelsPerUnit = 100.0f;
    if (const Canvas* c = canvas())
        if (const CanvasScaler* scaler = c->rootCanvas()->GetComponent<CanvasScaler>();
            scaler && scaler->referencePixelsPerUnit > 0.0f)
            referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    const float pixelsPerUnit =
        sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit / referencePixelsPerUnit : 1.0f;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->rect.size() / pixelsPerUnit;
}

}  // namespace engine
