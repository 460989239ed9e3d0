/*
 * Registers showing and hiding the component's own object under the names "Show" and "Hide", for
 * events to bind.
 */
#include "content/ui/PanelSwitch.h"

#include "engine/GameObject.h"

namespace content {

void PanelSwitch::Methods(engine::MethodTable<PanelSwitch>& m) {
    m.Add("Show", &PanelSwitch::Show);
    m.Add("Hide", &PanelSwitch::Hide);
}

void PanelSwitch::Show() {
    gameObject()->SetActive(true);
}

void PanelSwitch::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace content
