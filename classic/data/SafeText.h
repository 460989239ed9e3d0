#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace classic {

/// A text changed by a translation pass, with its wording from before, so that the pass can be undone.
struct SafeText {
    engine::Ref<engine::Text> text;  ///< the UI text (null once it is destroyed)
    std::string first;               ///< its text before the translation
};

}  // namespace classic
