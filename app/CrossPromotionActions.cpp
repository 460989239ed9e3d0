/*
 * Registers three play-script checks: the size of a shown picture, an opened address, and no
 * address opened. Each parser checks its arguments first and returns a step that looks at the game
 * or the transcript only when it runs. A step returns true if its check holds and otherwise
 * throws, so none of them waits for a later frame.
 */
#include "app/CrossPromotionActions.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/ScriptError.h"
#include "app/TranscriptIndex.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace app {

namespace {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// "WIDTHxHEIGHT" with both sides positive whole numbers.
std::optional<PictureSize> ParseSize(const std::string& text) {
    // The split is at the first x, so in "64x32x8" the height is "32x8" and fails the digit test
    // below.
    const auto x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
    PictureSize size;
    const std::string width = text.substr(0, x);
    const std::string height = text.substr(x + 1);
    // Allowing digits only rules out signs and spaces before ParseInt sees the text. "0x480" gets
    // through here and is refused by the test for positive sides.
    for (const std::string* side : {&width, &height})
        if (side->find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    if (!ScriptArgs::ParseInt(width, size.width) || !ScriptArgs::ParseInt(height, size.height) ||
        size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return size;
}

// The size of the picture the object shows, or nothing when it shows none; CheckFailed when it has no
// picture component at all.
std::optional<PictureSize> ShownPicture(const engine::GameObject& object, const std::string& path) {
    // A RawImage takes precedence: if it is disabled or has no texture the answer is no picture,
    // even when the object also has an Image.
    if (const auto* raw = object.GetComponent<engine::RawImage>()) {
        if (!object.activeInHierarchy() || !raw->enabled() || !raw->texture) return std::nullopt;
        return PictureSize{raw->texture->width(), raw->texture->height()};
    }
    if (const auto* image = object.GetComponent<engine::Image>()) {
        if (!object.activeInHierarchy() || !image->enabled() || !image->sprite) return std::nullopt;
        // The sprite's rect is measured, not its texture, because a sprite may be one part of a
        // larger texture. The cast drops any fraction.
        return PictureSize{static_cast<int>(image->sprite->rect.width),
                           static_cast<int>(image->sprite->rect.height)};
    }
    // Thrown rather than returned as no picture, so "none" does not pass on an object that could
    // never show one.
    throw ScriptError::CheckFailed(path + " has no RawImage or Image");
}

std::string Describe(const std::optional<PictureSize>& size) {
    return size ? fmt::format("a {}x{} picture", size->width, size->height) : "no picture";
}

}  // namespace

void RegisterCrossPromotionActions() {
    ScriptActions::Register(
        "expect picture", "NAME_OR_PATH WIDTHxHEIGHT|none", [](const ScriptArgs& args) -> ScriptStep {
            args.Count(2, 2);
            const std::string target = args.Text(0);
            std::optional<PictureSize> expected;
            if (args.Text(1) != "none") {
                expected = ParseSize(args.Text(1));
                // An empty expected means "none" from here on, so a malformed size has to be
                // refused at this point.
                if (!expected) args.Fail("'" + args.Text(1) + "' is not WIDTHxHEIGHT or none");
            }
            // Target and size are captured by value because the step runs after the parser has
            // returned. The object is looked up at run time, so it need not exist earlier.
            return [target, expected] {
                const engine::GameObject* object = ScriptActions::RequireObject(target);
                const std::string path = ScriptActions::PathOf(object);
                const std::optional<PictureSize> shown = ShownPicture(*object, path);
                // With a size expected, a picture must be shown and both sides must match; with
                // none expected, nothing may be shown.
                const bool same =
                    expected ? shown && shown->width == expected->width && shown->height == expected->height
                             : !shown;
                if (!same) throw ScriptError::CheckFailed(path + " shows " + Describe(shown));
                return true;
            };
        });
    ScriptActions::Register("expect url", "ADDRESS", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(1, 1);
        const std::string address = args.Text(0);
        return [address] {
            const TranscriptIndex* index = TranscriptIndex::Current();
            // Without a current index no address counts as opened, so this check fails while
            // "expect no-url" passes.
            if (index && index->UrlOpened(address)) return true;
            std::string opened;
            // The failure lists the addresses that were opened, separated by commas, to make a
            // near miss easy to spot.
            if (index)
                for (const std::string& url : index->UrlsOpened())
                    opened += (opened.empty() ? "" : ", ") + url;
            throw ScriptError::CheckFailed(opened.empty() ? "no url was opened" : "found only " + opened);
        };
    });
    ScriptActions::Register("expect no-url", "", [](const ScriptArgs& args) -> ScriptStep {
        args.Count(0, 0);
        return [] {
            const TranscriptIndex* index = TranscriptIndex::Current();
            if (index && index->firstUrl())
                throw ScriptError::CheckFailed("found " + index->firstUrl()->Text());
            return true;
        };
    });
}

}  // namespace app
