/*
 * Returns the stored string unchanged, whatever richText says about markup.
 */
#include "engine/ui/TextMesh.h"

namespace engine {

std::string TextMesh::CurrentText() const {
    return text;
}

}  // namespace engine
