#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// The no-internet overlay: after 2 s of offline time it slows the game to a tenth and shows its panel;
/// when the connection is back it gives the game its speed back and hides the panel.
class InternetChecker : public engine::MonoBehaviour {
    ENGINE_METHODS(InternetChecker)
public:
    engine::GameObject* NoInternetPanel = nullptr;  ///< the overlay panel
    bool lastStatus = true;                         ///< the status acted on last (true: online)
    float offlineTimer = 0.0f;                      ///< offline seconds gathered toward the threshold
    float storedTimeScale = -1.0f;                  ///< the time scale to give back; -1 when none is kept

    /// Offline seconds before the overlay shows.
    static constexpr float checkDelay = 2.0f;
    /// The time scale behind the overlay: slowed, never stopped.
    static constexpr float kSlowTimeScale = 0.1f;

    /// The panel's button: opens the device's Wi-Fi settings.
    void OpenWifiSettings();

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateInternetStatus(bool isOnline);
};

}  // namespace frontend
