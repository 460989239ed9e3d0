#pragma once

#include <string>

#include "engine/Prefab.h"

namespace engine {

/// Templates that game code loads by name.
class Resources {
public:
    /// Adds or replaces a template under its name.
    static void Register(const Prefab& prefab);
    /// The template of that name, or null.
    static const Prefab* Load(const std::string& name);
    static void Clear();
};

}  // namespace engine
