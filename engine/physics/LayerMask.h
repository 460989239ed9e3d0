#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

/// A set of physics layers as bits (layer n is bit n), with the table of layer names.
/// Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5; 3 and 6..31 are the
/// project's own, named with SetLayerName.
struct LayerMask {
    int value = 0;  ///< the bits

    LayerMask() = default;
    /// A mask of those bits (implicit, as masks pass where ints go and back).
    LayerMask(int bits) : value(bits) {}
    /// The bits.
    operator int() const { return value; }

    /// The layer of that name, or -1.
    static int NameToLayer(const std::string& name);
    /// The name of a layer, or "" for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    /// The same for a list made at run time.
    static int GetMask(const std::vector<std::string>& names);
    /// Names a project layer (3 or 6..31); the built-in ones keep their names. False when refused.
    static bool SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
