#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/IEventSystemHandler.h"

namespace engine {

/// Receives a submit: the object is used without the pointer (a world-space button hit by a ray, a key).
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
