#pragma once

#include <deque>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

namespace parking {

/// A fixed set of copies of one effect, made once and lent out, so that a contact creates no object.
class ObjectPool : public engine::MonoBehaviour {
    ENGINE_METHODS(ObjectPool)
public:
    /// The pool of the loaded scene (the last one started); null once its scene is gone.
    static engine::Ref<ObjectPool> instance;

    engine::Prefab effectTemplate;  ///< the effect that is copied
    int poolSize = 10;              ///< copies made; the pool never grows

    /// The oldest free copy, switched on; null when every copy is out.
    engine::GameObject* GetPooledObject();
    /// Switches a copy off and queues it again.
    void ReturnToPool(engine::GameObject* pooled);
    /// Copies free now.
    int FreeCount() const { return static_cast<int>(pool.size()); }

protected:
    void Start() override;

private:
    std::deque<engine::Ref<engine::GameObject>> pool;
};

}  // namespace parking
