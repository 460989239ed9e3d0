#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextSource.h"

namespace engine {

/// A UI text in its rectangle.
class Text : public Graphic, public TextSource {
public:
    std::string text;            ///< what is shown
    std::shared_ptr<Font> font;  ///< null: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;     ///< line height as a multiple of the font's
    bool supportRichText = true;  ///< markup tags in the text style it rather than show
    /// Shrinks or grows the text between the two sizes to fit its rectangle (layout only; nothing is drawn).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;  ///< smallest size best fit may choose
    int resizeTextMaxSize = 40;  ///< largest size best fit may choose

    std::string CurrentText() const override;
};

}  // namespace engine
