#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture;

/// Typed shader values by property id, as a material or a property block holds them. Each kind has its own
/// table, so a colour and a float of the same name are two values (as on the graphics side).
class ShaderProperties {
public:
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetVector(int id, const Vector3& value) { vectors_[id] = value; }
    void SetTexture(int id, std::shared_ptr<Texture> value) { textures_[id] = std::move(value); }
    void SetTextureOffset(int id, const Vector2& value) { offsets_[id] = value; }
    void SetTextureScale(int id, const Vector2& value) { scales_[id] = value; }

    /// The value of that kind under the id, or the fallback when none was set.
    Color GetColor(int id, const Color& fallback = {}) const;
    float GetFloat(int id, float fallback = 0.0f) const;
    Vector3 GetVector(int id, const Vector3& fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    Vector2 GetTextureOffset(int id, const Vector2& fallback = {}) const;
    Vector2 GetTextureScale(int id, const Vector2& fallback = {1.0f, 1.0f}) const;

    bool HasColor(int id) const { return colors_.count(id) > 0; }
    bool HasFloat(int id) const { return floats_.count(id) > 0; }
    bool HasVector(int id) const { return vectors_.count(id) > 0; }
    bool HasTexture(int id) const { return textures_.count(id) > 0; }
    /// True when a value of any kind is held under the id.
    bool Has(int id) const;
    bool empty() const;
    void Clear();

private:
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Vector3> vectors_;
    std::unordered_map<int, std::shared_ptr<Texture>> textures_;
    std::unordered_map<int, Vector2> offsets_;
    std::unordered_map<int, Vector2> scales_;
};

}  // namespace engine
