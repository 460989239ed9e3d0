/*
 * Lets the scene call Close by name, which deactivates this object and then enables the menu's
 * canvas if one is set.
 */
#include "classic/play/FirstScreenController.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace classic {

void FirstScreenController::Methods(engine::MethodTable<FirstScreenController>& m) {
    m.Add("Close", &FirstScreenController::Close);
}

void FirstScreenController::Close() {
    gameObject()->SetActive(false);
    if (mainCanvas) mainCanvas->SetEnabled(true);
}

}  // namespace classic
