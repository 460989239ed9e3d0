#pragma once

namespace engine {

/// Marks a component as a receiver of UI events; each event has its own interface below this one.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
