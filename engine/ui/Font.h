#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

/// The style a text is set in.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A typeface asset, known by name (nothing is rasterised headless). Shared between the texts that use it.
class Font {
public:
    Font() = default;
    explicit Font(std::string fontName, int size = 0) : name(std::move(fontName)), fontSize(size) {}

    std::string name;
    /// The size the font was made for; 0 for a dynamic font that takes any size.
    int fontSize = 0;

    /// A font standing for one installed on the system, by name.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::string& fontName, int size) {
        return std::make_shared<Font>(fontName, size);
    }
};

}  // namespace engine
