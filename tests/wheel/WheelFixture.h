#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

class AdsManager;
namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace Kavrel {
class FortuneWheel;
class FortuneWheelConfig;
class TimerForSpin;
}  // namespace Kavrel

namespace wheel_tests {

/// A small prize wheel, hidden until Open: eight wedge triggers and eight pegs on a kinematic body under a
/// fixed solid pointer, its lamps, texts and result panel, turned frame by frame by the real controller.
class WheelFixture {
public:
    /// Prizes of the default wheel: coins at the even segments.
    static const std::vector<int> kPrizes;

    explicit WheelFixture(int lamps = 30, std::vector<int> prizes = kPrizes);

    testing_support::TestWorld world;
    engine::GameObject* panel = nullptr;
    Kavrel::FortuneWheel* wheel = nullptr;
    Kavrel::FortuneWheelConfig* config = nullptr;
    Kavrel::TimerForSpin* timer = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::Button* spinButton = nullptr;
    engine::Text* statement = nullptr;
    engine::Text* prizeText = nullptr;
    engine::Text* coinsText = nullptr;

    /// Shows the panel (the wheel is made the first time) and runs a tenth of a second.
    void Open();
    /// Hides the panel.
    void Close();
    /// Makes the wheel's next stop draw k, then presses the spin button.
    void Spin(int k);
    /// Builds the advertising manager and runs until a rewarded video can be shown.
    AdsManager* StartAds();

    /// Runs frames until `done` holds (true) or `maxSeconds` passed (false).
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    /// Runs until the result panel shows.
    bool RunToPanel(float maxSeconds = 14.0f) {
        return RunUntil([this] { return PanelShown(); }, maxSeconds);
    }
    bool PanelShown() const;
    /// True when the object below the panel is active in the hierarchy.
    bool Shown(const std::string& name) const;
    /// The wheel's angle about z, 0 to 360.
    float Angle() const;
    /// A seed whose first draw below 12 is k.
    static unsigned SeedFor(int k);
    static int FreeSpins();
    static int StoredCoins();
};

}  // namespace wheel_tests
