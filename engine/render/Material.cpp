/*
 * Holds a shader pointer with property values stored under integer ids, plus keywords and a render
 * queue. Named properties are turned into ids through Shader, and the main colour and texture use
 * two cached ids. Both constructors end up in the one taking a shader, which sets the starting
 * values.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
const char* const kDefaultShader = "Standard";
int ColorId() {
    // Looked up on the first call and then reused.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
}  // namespace

int Material::Id(const std::string& property) {
    return Shader::PropertyToID(property);
}

// The shader is dereferenced for its name at once, so the default lookup has to yield one.
Material::Material(Shader* shader) : shader_(shader ? shader : Shader::Find(kDefaultShader)) {
    name = shader_->name();
    values_.SetColor(ColorId(), Color::white());
    values_.SetTexture(MainTexId(), nullptr);
}

Material::Material(std::string materialName, const std::string& shaderName)
    : Material(Shader::Find(shaderName.empty() ? kDefaultShader : shaderName)) {
    // Replaces the shader's name, which the delegated constructor has just set. An unknown shader
    // name for which Find returns null ends up on the default shader.
    name = std::move(materialName);
}

void Material::SetShader(Shader* shader) {
    if (shader) shader_ = shader;
}

Color Material::color() const {
    return values_.GetColor(ColorId());
}
void Material::SetColor(const Color& value) {
    values_.SetColor(ColorId(), value);
}

std::shared_ptr<Texture> Material::mainTexture() const {
    return values_.GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture> value) {
    values_.SetTexture(MainTexId(), std::move(value));
}

Vector2 Material::mainTextureOffset() const {
    return values_.GetTextureOffset(MainTexId());
}
void Material::SetMainTextureOffset(const Vector2& value) {
    values_.SetTextureOffset(MainTexId(), value);
}

Vector2 Material::mainTextureScale() const {
    return values_.GetTextureScale(MainTexId());
}
void Material::SetMainTextureScale(const Vector2& value) {
    values_.SetTextureScale(MainTexId(), value);
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    SetTexture(Id(property), std::move(value));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
    values_.SetTexture(id, std::move(value));
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    values_ = source.values_;
    keywords_ = source.keywords_;
    // The render queue is taken over along with the values and keywords.
    renderQueue = source.renderQueue;
}

}  // namespace engine
