#include "classic/play/SensorScript.h"

#include "classic/data/Database.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace classic {

void SensorScript::Methods(engine::MethodTable<SensorScript>& /*m*/) {}

void SensorScript::Start() {
    myCol = GetComponent<engine::Collider>();
    // Every level starts held, so that each frame only pauses or resumes it.
    for (SensorLevel& level : levels)
        if (engine::AudioSource* source = level.AS.get()) {
            source->Play();
            source->Pause();
        }
}

int SensorScript::ChooseLevel(float ratio) const {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].rate > ratio) return static_cast<int>(i);
    return -1;
}

void SensorScript::Update() {
    engine::Collider* body = carCollider.get();
    engine::Collider* obstacle = col.get();
    engine::Collider* own = myCol.get();
    if (!body) return;
    if (!obstacle) {
        // The obstacle went away (destroyed or its scene unloaded): nothing is near any more.
        PauseAll();
        return;
    }
    const engine::Vector3 from = own ? own->transform()->position() : transform()->position();
    point = obstacle->bounds().ClosestPoint(from);
    collidePoint = body->bounds().ClosestPoint(point);
    distance = engine::Vector3::Distance(point, collidePoint);
    float ratio = maxdistance != 0.0f ? distance / maxdistance : 2.0f;
    if (ratio == 0.0f) ratio = 2.0f;  // the obstacle point touches or lies inside the body's box
    const int chosen = ChooseLevel(ratio);
    PauseAll();
    if (colliding && !mute && Database::Instance().Sensor && chosen >= 0)
        if (engine::AudioSource* source = levels[static_cast<std::size_t>(chosen)].AS.get())
            source->UnPause();
}

void SensorScript::PauseAll() {
    for (SensorLevel& level : levels)
        if (engine::AudioSource* source = level.AS.get()) source->Pause();
}

void SensorScript::OnTriggerStay(engine::Collider* other) {
    if (!engine::IsAlive(other) || other->isTrigger) return;
    col = other;
    colliding = true;
}

void SensorScript::OnTriggerExit(engine::Collider* /*other*/) {
    colliding = false;
}

}  // namespace classic
