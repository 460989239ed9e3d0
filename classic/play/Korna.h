#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class AudioSource;
}

namespace classic {

/// The horn button: sounds while the finger is on it.
class Korna : public engine::MonoBehaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler {
    ENGINE_METHODS(Korna)
public:
    engine::Ref<engine::AudioSource> ses;  ///< the horn, the button's own audio source

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace classic
