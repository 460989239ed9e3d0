/*
 * Keeps one copy of each registered template in a name-keyed map built on first use; a pointer
 * from Load stays valid until Clear, and registering the name again overwrites the template behind
 * it.
 */
#include "engine/Resources.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Prefab>& Templates() {
    static std::map<std::string, Prefab> templates;
    return templates;
}
}  // namespace

void Resources::Register(const Prefab& prefab) {
    Templates()[prefab.name()] = prefab;
}

const Prefab* Resources::Load(const std::string& name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : &it->second;
}

void Resources::Clear() {
    Templates().clear();
}

}  // namespace engine
