#pragma once

#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Receives every move of a drag that started on this object; the event's delta is the move since the last
/// one.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
