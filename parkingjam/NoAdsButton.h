#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace parkingjam {

/// The puzzle's own remove-ads button: the game sells that elsewhere, so each one hides itself.
class NoAdsButton : public engine::MonoBehaviour {
public:
    /// Every button of the loaded scene.
    static std::vector<engine::Ref<NoAdsButton>> buttons;
    /// Hides every registered button.
    static void Disable();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace parkingjam
