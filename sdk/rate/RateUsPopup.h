#pragma once

#include <functional>

#include "engine/MonoBehaviour.h"

namespace sdk {

/// Stand-in for the rate-the-app popup package: Open shows a popup ("RateUsPopup") at the root of the active
/// scene, a canvas over everything else, like the platform's dialog, whose backdrop covers the game, with a
/// "SendButton" and a "CloseButton" of their own; sending a rating stores "RateUs" = 1 and closes it.
class RateUsPopup : public engine::MonoBehaviour {
    ENGINE_METHODS(RateUsPopup)
public:
    /// Opens the popup (once: a popup already open stays the one); `onClosed` runs when it closes, if given.
    static void Open(std::function<void()> onClosed = {});
    /// The open popup, or null.
    static RateUsPopup* Current();
    /// Times Open was called since the last reset (tests and the transcript read it).
    static int openCount;

    /// The send button: records the rating and closes the popup.
    void Send();
    /// The close button: closes without a rating.
    void Close();

private:
    std::function<void()> onClosed_;
};

}  // namespace sdk
