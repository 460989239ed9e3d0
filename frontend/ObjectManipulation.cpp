/*
 * Switches its own object on or off some time after each enabling: OnEnable schedules, by name,
 * the method registered in Methods.
 */
#include "frontend/ObjectManipulation.h"

#include "engine/GameObject.h"

namespace frontend {

void ObjectManipulation::Methods(engine::MethodTable<ObjectManipulation>& m) {
    m.Add("TaskAfterDelay", &ObjectManipulation::TaskAfterDelay);
}

void ObjectManipulation::OnEnable() {
    Invoke("TaskAfterDelay", delay);
}

void ObjectManipulation::TaskAfterDelay() {
    gameObject()->SetActive(toBeEnable);
}

}  // namespace frontend
