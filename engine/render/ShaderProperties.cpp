/*
 * Reads, tests and clears the per-kind value tables. The getters share one lookup, which gives the
 * stored value or the caller's fallback.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Uses find rather than operator[], so reading never adds an entry that would make Has or empty
// answer differently. Returns by value, so a temporary fallback is fine.
template <class Map, class V>
V Lookup(const Map& map, int id, const V& fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Color ShaderProperties::GetColor(int id, const Color& fallback) const {
    return Lookup(colors_, id, fallback);
}

float ShaderProperties::GetFloat(int id, float fallback) const {
    return Lookup(floats_, id, fallback);
}

Vector3 ShaderProperties::GetVector(int id, const Vector3& fallback) const {
    return Lookup(vectors_, id, fallback);
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(int id) const {
    return Lookup(textures_, id, std::shared_ptr<Texture>());
}

Vector2 ShaderProperties::GetTextureOffset(int id, const Vector2& fallback) const {
    return Lookup(offsets_, id, fallback);
}

Vector2 ShaderProperties::GetTextureScale(int id, const Vector2& fallback) const {
    return Lookup(scales_, id, fallback);
}

// Wider than HasTexture: an id with only an offset or scale counts too.
bool ShaderProperties::Has(int id) const {
    return colors_.count(id) || floats_.count(id) || vectors_.count(id) || textures_.count(id) ||
           offsets_.count(id) || scales_.count(id);
}

// Entries count, not their contents: a texture set to null makes this false.
bool ShaderProperties::empty() const {
    return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty() && offsets_.empty() &&
           scales_.empty();
}

void ShaderProperties::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    // Releases the references held on the textures.
    textures_.clear();
    offsets_.clear();
    scales_.clear();
}

}  // namespace engine
