/*
 * Keeps one table of 32 layer names behind all the lookups and turns names into layer numbers or
 * mask bits and back. GetMask builds on NameToLayer, which scans the table. Names given through
 * SetLayerName last until the statics are reset, when the built-in table is put back.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Statics.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, 32>;

NameTable BuiltIn() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    static NameTable names = BuiltIn();
    return names;
}

bool IsBuiltIn(int layer) {
    return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

const bool kResetRegistered = Statics::Register([] { Names() = BuiltIn(); });

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    // Unsigned, so that layer 31 can be shifted in; "Default" and "Water" give 1 | 16 = 17.
    unsigned mask = 0;
    for (const std::string& name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32 || IsBuiltIn(layer)) return false;
    Names()[static_cast<std::size_t>(layer)] = name;
    return true;
}

}  // namespace engine
