/*
 * Creates the feed manager's object and the tiles that show other games. A tile is assembled while
 * inactive and switched on last, with its picture, button and badge still off, so an empty tile
 * neither draws nor reacts.
 */
#include "content/services/CrossPromotionContent.h"

#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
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
    // Wired whole before it first becomes active, when the tile picks its slot.
    engine::GameObject& tile = ui::Child(parent, name, false);
    ui::Place(tile, {{0.5f, 0.5f}, offset, {kTileSide, kTileSide}});

    auto* picture = tile.AddComponent<engine::RawImage>();
    picture->raycastTarget = true;
    // Only the component is disabled: the tile object itself must be active for its script to run.
    picture->SetEnabled(false);
    auto* button = tile.AddComponent<engine::Button>();
    button->interactable = false;

    // The badge is centred on the tile's upper right corner, so 24 of its 48 pixels reach past
    // each of the two edges.
    ui::Picture(tile, "AdBadge", {{1.0f, 1.0f}, {0.0f, 0.0f}, {kBadgeSide, kBadgeSide}})
        .gameObject()
        ->SetActive(false);

    auto* show = tile.AddComponent<ShowCP>();
    show->YourRawImage = picture;
    button->onClick.Bind(show, "OpenLink");
    tile.SetActive(true);
    return tile;
}

}  // namespace content
