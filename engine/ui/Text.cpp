/*
 * Hands out the text field as it stands, markup tags included.
 */
#include "engine/ui/Text.h"

namespace engine {

std::string Text::CurrentText() const {
    return text;
}

}  // namespace engine
