#include "engine/physics/RigidBodyPool.h"

#include <new>

namespace engine {

RigidBodyPool::Handle RigidBodyPool::Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
    if (free_.empty()) {
        blocks_.push_back(std::make_unique<Cell[]>(kBlock));
        Cell* block = blocks_.back().get();
        for (std::size_t i = kBlock; i > 0; --i) free_.push_back(block + (i - 1));
    }
    Cell* cell = free_.back();
    free_.pop_back();
    return Handle(new (cell->bytes) btRigidBody(info), Deleter{this});
}

void RigidBodyPool::Free(btRigidBody* body) {
    if (!body) return;
    body->~btRigidBody();
    free_.push_back(reinterpret_cast<Cell*>(body));
}

}  // namespace engine
