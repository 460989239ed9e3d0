#pragma once

namespace app {

/// Adds the play script's picture and link checks to its registry (call once at start-up):
///
///     expect picture NAME_OR_PATH WIDTHxHEIGHT|none   the object's raw image (or image) is enabled on an
///                                                     active object and shows a picture of that size in
///                                                     pixels; with "none", it shows no picture
///     expect url ADDRESS                              a "url" line with exactly that address was written
///     expect no-url                                   no "url" line was written
///
/// A malformed size is bad input, as is an object that is not in the loaded scenes.
void RegisterCrossPromotionActions();

}  // namespace app
