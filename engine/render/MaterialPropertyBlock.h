/*
 * A set of shader overrides that can be written and read by property name or by integer id. The
 * name overloads turn the name into an id and then take the same path as the id ones, ending in
 * one ShaderProperties. Ints have no table of their own and travel as floats.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// A forward declaration is enough, as a shared_ptr can be held and copied while its type is
// incomplete.
class Texture;

/// Per-renderer shader values laid over the renderer's materials without copying them. A plain value:
/// Renderer::SetPropertyBlock keeps a copy, GetPropertyBlock fills one.
class MaterialPropertyBlock {
public:
    // Code that sets the same property often can keep the id from Shader::PropertyToID and skip
    // the name lookup.
    void SetColor(const std::string& property, const Color& value) { SetColor(Id(property), value); }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    void SetFloat(const std::string& property, float value) { SetFloat(Id(property), value); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    // Shares the float table, so SetInt replaces a float set under the same name, and HasFloat
    // reports it. Whole numbers stay exact up to 16,777,216 in size; larger ones may be rounded.
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(const std::string& property, const Vector3& value) { SetVector(Id(property), value); }
    void SetVector(int id, const Vector3& value) { values_.SetVector(id, value); }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    void SetTexture(int id, std::shared_ptr<Texture> value);

    /// The value, or a neutral one (clear black, 0, zero, null) when none is set.
    Color GetColor(const std::string& property) const { return GetColor(Id(property)); }
    Color GetColor(int id) const { return values_.GetColor(id); }
    float GetFloat(const std::string& property) const { return GetFloat(Id(property)); }
    float GetFloat(int id) const { return values_.GetFloat(id); }
    // The cast drops the fraction toward zero: a stored 2.7 reads as 2 and -2.7 as -2.
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    Vector3 GetVector(const std::string& property) const { return GetVector(Id(property)); }
    Vector3 GetVector(int id) const { return values_.GetVector(id); }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const {
        return GetTexture(Id(property));
    }
    std::shared_ptr<Texture> GetTexture(int id) const { return values_.GetTexture(id); }

    bool HasColor(const std::string& property) const { return values_.HasColor(Id(property)); }
    bool HasColor(int id) const { return values_.HasColor(id); }
    bool HasFloat(const std::string& property) const { return values_.HasFloat(Id(property)); }
    bool HasFloat(int id) const { return values_.HasFloat(id); }
    bool HasVector(const std::string& property) const { return values_.HasVector(Id(property)); }
    bool HasVector(int id) const { return values_.HasVector(id); }
    // True also for a texture set to null, since the entry exists; GetTexture alone can't tell
    // that from an unset one.
    bool HasTexture(const std::string& property) const { return values_.HasTexture(Id(property)); }
    bool HasTexture(int id) const { return values_.HasTexture(id); }

    /// True when no value is set.
    bool isEmpty() const { return values_.empty(); }
    // Empties this block only. A renderer given it earlier keeps its own copy until
    // SetPropertyBlock is called again.
    void Clear() { values_.Clear(); }
    // Refers to the live tables: later Set calls show through it, and it must not outlive the
    // block.
    const ShaderProperties& properties() const { return values_; }

private:
    static int Id(const std::string& property);
    ShaderProperties values_;
};

}  // namespace engine
