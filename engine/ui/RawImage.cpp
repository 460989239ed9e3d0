/*
 * Fits a raw image's rectangle to the part of the texture that uvRect selects, rounded to whole
 * units.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Equal anchors span nothing of the parent, so sizeDelta alone becomes the size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {std::round(static_cast<float>(texture->width()) * uvRect.width),
                     std::round(static_cast<float>(texture->height()) * uvRect.height)};
}

}  // namespace engine
