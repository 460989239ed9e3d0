/*
 * Forwards questions about transform, name and tag to the owning object; without one it answers
 * null, a shared empty string that is static so a reference can be returned, or false.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::GetName() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& value) const {
    return gameObject_ && gameObject_->tag == value;
}

}  // namespace engine
