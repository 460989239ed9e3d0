#pragma once

// Private to engine/physics: where the world's Bullet bodies live.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/CellBlocks.h"

namespace engine {

/// Keeps Bullet's rigid bodies side by side in blocks instead of wherever the scene's allocations left room,
/// so that Bullet's passes over every body read memory in order, as they do in a program made only of bodies.
class RigidBodyPool {
public:
    /// Returns a body to the pool.
    struct Deleter {
        RigidBodyPool* pool = nullptr;
        void operator()(btRigidBody* body) const { pool->Free(body); }
    };
    using Handle = std::unique_ptr<btRigidBody, Deleter>;

    RigidBodyPool() = default;
    RigidBodyPool(const RigidBodyPool&) = delete;
    RigidBodyPool& operator=(const RigidBodyPool&) = delete;

    /// A new body built from `info`, owned by the handle.
    Handle Make(const btRigidBody::btRigidBodyConstructionInfo& info);

private:
    void Free(btRigidBody* body);

    CellBlocks<sizeof(btRigidBody), (alignof(btRigidBody) > 16 ? alignof(btRigidBody) : 16)> cells_;
};

}  // namespace engine
