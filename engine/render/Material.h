#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader;
class Texture;

/// A shader with its values: colours, floats, vectors, textures with offsets and scales, and keywords.
/// Shared by the renderers that use it (held by shared pointer); Renderer::material() gives a renderer its
/// own copy.
///
/// Headless a shader declares nothing, so a material has the properties set on it (and "_Color" and
/// "_MainTex", which every material starts with); reading one that was never set gives a neutral value.
class Material {
public:
    /// A material on that shader (the default shader when null), named after it.
    explicit Material(Shader* shader = nullptr);
    /// A named material on a shader given by name.
    Material(std::string materialName, const std::string& shaderName);
    /// A copy of another material's shader, values and keywords.
    Material(const Material& source) = default;
    Material& operator=(const Material& source) = default;

    std::string name;
    /// Drawing order among transparent objects; -1 takes the shader's.
    int renderQueue = -1;

    Shader* shader() const { return shader_; }
    /// Changes the shader; the values are kept. A null shader is ignored.
    void SetShader(Shader* shader);

    /// The main colour ("_Color").
    Color color() const;
    void SetColor(const Color& value);
    /// The main texture ("_MainTex"), its offset and its scale.
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> value);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(const Vector2& value);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(const Vector2& value);

    void SetColor(const std::string& property, const Color& value) { SetColor(Id(property), value); }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    /// The colour, or clear black when none is set.
    Color GetColor(const std::string& property) const { return GetColor(Id(property)); }
    Color GetColor(int id) const { return values_.GetColor(id); }
    void SetFloat(const std::string& property, float value) { SetFloat(Id(property), value); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    float GetFloat(const std::string& property) const { return GetFloat(Id(property)); }
    float GetFloat(int id) const { return values_.GetFloat(id); }
    /// Integers are kept as floats, as the graphics side does.
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetVector(const std::string& property, const Vector3& value) { SetVector(Id(property), value); }
    void SetVector(int id, const Vector3& value) { values_.SetVector(id, value); }
    Vector3 GetVector(const std::string& property) const { return GetVector(Id(property)); }
    Vector3 GetVector(int id) const { return values_.GetVector(id); }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    void SetTexture(int id, std::shared_ptr<Texture> value);
    /// The texture, or null.
    std::shared_ptr<Texture> GetTexture(const std::string& property) const {
        return GetTexture(Id(property));
    }
    std::shared_ptr<Texture> GetTexture(int id) const { return values_.GetTexture(id); }
    void SetTextureOffset(const std::string& property, const Vector2& value) {
        SetTextureOffset(Id(property), value);
    }
    void SetTextureOffset(int id, const Vector2& value) { values_.SetTextureOffset(id, value); }
    /// The offset, (0, 0) when none is set.
    Vector2 GetTextureOffset(const std::string& property) const { return GetTextureOffset(Id(property)); }
    Vector2 GetTextureOffset(int id) const { return values_.GetTextureOffset(id); }
    void SetTextureScale(const std::string& property, const Vector2& value) {
        SetTextureScale(Id(property), value);
    }
    void SetTextureScale(int id, const Vector2& value) { values_.SetTextureScale(id, value); }
    /// The scale, (1, 1) when none is set.
    Vector2 GetTextureScale(const std::string& property) const { return GetTextureScale(Id(property)); }
    Vector2 GetTextureScale(int id) const { return values_.GetTextureScale(id); }

    /// True when the material holds a value of any kind under that property.
    bool HasProperty(const std::string& property) const { return HasProperty(Id(property)); }
    bool HasProperty(int id) const { return values_.Has(id); }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    /// The enabled keywords, in name order.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    /// Takes over every value and keyword of another material; the shader and name stay.
    void CopyPropertiesFromMaterial(const Material& source);
    /// Every value, for systems that combine it with a property block.
    const ShaderProperties& properties() const { return values_; }

private:
    static int Id(const std::string& property);

    Shader* shader_ = nullptr;
    ShaderProperties values_;
    std::set<std::string> keywords_;
};

}  // namespace engine
