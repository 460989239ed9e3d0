#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"

namespace content {

/// Scene animation of the barrier warning icon: each time the icon is switched on again (the judge does so at
/// every counted hit) its image blinks a few times and ends switched off. The judge counts no hit while the
/// image is on.
class WarningBlink : public engine::MonoBehaviour {
    ENGINE_METHODS(WarningBlink)
public:
    int blinks = 3;           ///< times the image comes on
    float onSeconds = 0.25f;  ///< each time it is on
    float offSeconds = 0.2f;  ///< between two blinks

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Blink();
    bool started_ = false;  // the icon's first switch-on, with the scene, is no hit
};

}  // namespace content
