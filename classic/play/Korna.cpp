/*
 * Fetches the audio source of its own object at start, plays it on pointer down and stops it on
 * pointer up; without one, presses do nothing.
 */
#include "classic/play/Korna.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace classic {

void Korna::Methods(engine::MethodTable<Korna>& /*m*/) {}

void Korna::Start() {
    ses = GetComponent<engine::AudioSource>();
}

void Korna::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (engine::AudioSource* horn = ses.get()) horn->Play();
}

void Korna::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (engine::AudioSource* horn = ses.get()) horn->Stop();
}

}  // namespace classic
