/*
 * Switches the icon's own active flag; an icon that is not alive is left alone and counts as
 * hidden.
 */
#include "sdk/minimap/MinimapItem.h"

namespace sdk {

void MinimapItem::ShowItem() {
    if (engine::IsAlive(icon)) icon->SetActive(true);
}

void MinimapItem::HideItem() {
    if (engine::IsAlive(icon)) icon->SetActive(false);
}

bool MinimapItem::IsShown() const {
    return engine::IsAlive(icon) && icon->activeSelf();
}

}  // namespace sdk
