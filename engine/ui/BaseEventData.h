#pragma once

namespace engine {

class GameObject;

/// What every UI event carries: whether a receiver has used it up.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    /// The object the event was sent to.
    GameObject* selectedObject = nullptr;

    /// Marks the event as handled.
    void Use() { used_ = true; }
    bool used() const { return used_; }

private:
    bool used_ = false;
};

}  // namespace engine
