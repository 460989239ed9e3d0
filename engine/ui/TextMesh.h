#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextSource.h"

namespace engine {

/// A text placed in the 3D world (a number plate, the value on a wheel segment), shown by the object's
/// renderer.
class TextMesh : public Component, public TextSource {
public:
    /// How the lines of a 3D text line up with each other.
    enum class Alignment { Left, Center, Right };

    std::string text;            ///< what is shown
    std::shared_ptr<Font> font;  ///< null: the default font
    /// 0 takes the font's own size.
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    /// World size of one font unit.
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;  ///< which point of the text sits at the position
    Alignment alignment = Alignment::Left;
    bool richText = true;  ///< markup tags style the text rather than show

    std::string CurrentText() const override;
};

}  // namespace engine
