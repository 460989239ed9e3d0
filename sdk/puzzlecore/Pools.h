#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "sdk/puzzlecore/Pool.h"

namespace sdk {

/// Every object pool of the loaded puzzle scene, by name. A name made twice gets a second pool of its own, so
/// two kinds that share a name keep their own copies; Find answers the first pool of a name.
class Pools {
public:
    /// Copies a new pool starts with.
    static constexpr int kDefaultSize = 5;
    /// Makes a pool and lists it; the pool lives until Delete or Clear.
    static Pool* Create(const std::string& name, engine::Prefab prefab, int size = kDefaultSize);
    /// The first listed pool of that name, or null.
    static Pool* Find(const std::string& name);
    /// Destroys the pool's copies and drops it (a pool not listed is ignored).
    static void Delete(Pool* pool);
    /// Drops the pool from the list and leaves its copies to their scene (which is going).
    static void Release(Pool* pool);
    /// Drops every pool without touching the copies (the scene that holds them is going).
    static void Clear();
    static int Count();

private:
    static std::vector<std::unique_ptr<Pool>>& List();
};

}  // namespace sdk
