/*
 * Gives each object an id and a life token, and routes destruction and persistence to the code
 * that owns the object. The destructor clears the token too, so a handle that outlives the object
 * reads null.
 */
#include "engine/Object.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {
// Plain increment without a lock: concurrent construction could repeat an id.
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    Engine::Get().ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->DestroyNow();
    else if (auto* component = dynamic_cast<Component*>(object))
        component->gameObject()->DestroyComponentNow(component);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    // A component stands for its game object here.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (go) SceneManager::MoveToPersistent(go);
}

}  // namespace engine
