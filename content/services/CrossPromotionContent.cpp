#include "content/services/CrossPromotionContent.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/ShowCP.h"
#include "services/VelmoCPManager.h"

namespace content {

const char* const kCrossPromotionName = "ParkingGame";

namespace {
constexpr float kTileSide = 180.0f;
constexpr float kBadgeSide = 48.0f;
}  // namespace

void BuildCrossPromotionManager(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("VelmoCPManager");
    object.AddComponent<VelmoCPManager>()->CPName = kCrossPromotionName;
}

engine::GameObject& BuildCrossPromotionTile(engine::GameObject& parent, const std::string& name,
                                            const engine::Vector2& offset) {
    engine::GameObject& tile = parent.scene()->CreateObject(name, &parent);
    // Wired whole before it first becomes active, when the tile picks its slot.
    tile.SetActive(false);
    engine::RectTransform* rect = engine::RectTransform::Of(&tile);
    rect->anchoredPosition = offset;
    rect->sizeDelta = {kTileSide, kTileSide};

    auto* picture = tile.AddComponent<engine::RawImage>();
    picture->raycastTarget = true;
    picture->SetEnabled(false);
    auto* button = tile.AddComponent<engine::Button>();
    button->interactable = false;

    engine::GameObject& badge = parent.scene()->CreateObject("AdBadge", &tile);
    engine::RectTransform* badgeRect = engine::RectTransform::Of(&badge);
    badgeRect->anchorMin = badgeRect->anchorMax = {1.0f, 1.0f};
    badgeRect->sizeDelta = {kBadgeSide, kBadgeSide};
    badge.AddComponent<engine::Image>()->raycastTarget = false;
    badge.SetActive(false);

    auto* show = tile.AddComponent<ShowCP>();
    show->YourRawImage = picture;
    button->onClick.Bind(show, "OpenLink");
    tile.SetActive(true);
    return tile;
}

}  // namespace content
