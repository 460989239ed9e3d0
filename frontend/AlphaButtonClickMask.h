#pragma once

#include <memory>

#include "engine/MonoBehaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace frontend {

/// Narrows a button's clickable area to the opaque pixels of the image on its object.
class AlphaButtonClickMask : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
    ENGINE_METHODS(AlphaButtonClickMask)
public:
    engine::Image* _image = nullptr;  ///< the image on the same object, taken before the first frame

    /// Pixels with an alpha at or below this do not take the click.
    static constexpr float kAlphaThreshold = 0.1f;

    /// True when the point falls on a pixel of the image above the threshold. Until the image's pixels were
    /// read (no image, or a texture that cannot be read) the whole rectangle counts.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                engine::Camera* eventCamera) const override;

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Texture2D> readable_;  // the texture whose pixels could be read
};

}  // namespace frontend
