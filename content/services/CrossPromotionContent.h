#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// This game's folder in the cross-promotion feed.
extern const char* const kCrossPromotionName;

/// Creates the "VelmoCPManager" object of the start-up scene, with this game's feed folder. The manager
/// keeps the object across scene loads.
void BuildCrossPromotionManager(engine::Scene& scene);

/// Creates a cross-promotion tile below `parent`, at `offset` from the parent's centre: the tile component,
/// its picture (off until an image is known), a button bound to "OpenLink" (not interactable until then)
/// and a first child "AdBadge" (hidden until then).
engine::GameObject& BuildCrossPromotionTile(engine::GameObject& parent, const std::string& name,
                                            const engine::Vector2& offset);

}  // namespace content
