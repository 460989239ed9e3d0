#pragma once

#include <string>

namespace engine {

/// A component that shows a text (UI text, 3D text): the play script's `expect text` reads it through this.
class TextSource {
public:
    virtual ~TextSource() = default;
    /// The text as shown now.
    virtual std::string CurrentText() const = 0;
};

}  // namespace engine
