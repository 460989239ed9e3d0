/*
 * Applies layerID once, at Start, so later changes to it go unnoticed; a missing renderer is
 * skipped.
 */
#include "wheel/SetSortOrder.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Kavrel {

void SetSortOrder::Methods(engine::MethodTable<SetSortOrder>&) {}

void SetSortOrder::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->sortingOrder = layerID;
}

}  // namespace Kavrel
