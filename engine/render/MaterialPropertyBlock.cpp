/*
 * Turns property names into ids through Shader and moves textures into the block's value tables.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// An unseen name is given a new id here, even on a read.
int MaterialPropertyBlock::Id(const std::string& property) {
    return Shader::PropertyToID(property);
}

void MaterialPropertyBlock::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    SetTexture(Id(property), std::move(value));
}

void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> value) {
    values_.SetTexture(id, std::move(value));
}

}  // namespace engine
