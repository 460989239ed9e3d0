#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Shaders and property ids are never reset: game code keeps ids and shader pointers in statics resolved
// once, and a test that resets the engine must find them still meaning the same names.
std::map<std::string, std::unique_ptr<Shader>>& Shaders() {
    static auto* shaders = new std::map<std::string, std::unique_ptr<Shader>>;
    return *shaders;
}

struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Properties() {
    static auto* properties = new PropertyNames;
    return *properties;
}

}  // namespace

Shader* Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    if (it == shaders.end()) it = shaders.emplace(name, std::unique_ptr<Shader>(new Shader(name))).first;
    return it->second.get();
}

int Shader::PropertyToID(const std::string& name) {
    auto& properties = Properties();
    auto [it, added] = properties.ids.emplace(name, static_cast<int>(properties.names.size()));
    if (added) properties.names.push_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const auto& names = Properties().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[id] : none;
}

}  // namespace engine
