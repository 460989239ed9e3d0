/*
 * Blinks a warning image on the same object: OnEnable starts the Blink coroutine, but only once
 * Start has run, so the icon's first switch-on, which comes before Start, shows no blink.
 */
#include "content/parking/WarningBlink.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace content {

void WarningBlink::Methods(engine::MethodTable<WarningBlink>&) {}

void WarningBlink::Start() {
    started_ = true;
}

void WarningBlink::OnEnable() {
    if (!started_) return;
    StartCoroutine(Blink());
}

engine::Routine WarningBlink::Blink() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) co_return;
    for (int i = 0; i < blinks; ++i) {
        image->SetEnabled(true);
        co_await engine::WaitForSeconds(onSeconds);
        image->SetEnabled(false);
        co_await engine::WaitForSeconds(offSeconds);
    }
}

}  // namespace content
