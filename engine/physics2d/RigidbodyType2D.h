#pragma once

namespace engine {

/// How a 2D rigid body moves: by forces and contacts, only by its velocity or its transform, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
