#pragma once

#include <memory>

#include "engine/Object.h"

namespace engine {

/// A weak handle to a scene object: reads as null once the object is destroyed or its scene unloaded.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Set(object); }
    template <class U>
    Ref(const Ref<U>& other) {
        Set(other.get());
    }

    Ref& operator=(T* object) {
        Set(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Set(nullptr);
        return *this;
    }

    /// The object, or null when it is gone.
    T* get() const { return life_ && life_->object ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    void reset() { Set(nullptr); }

private:
    void Set(T* object) {
        pointer_ = object;
        life_ = object && !object->IsDestroyed() ? object->Life() : nullptr;
    }

    T* pointer_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
