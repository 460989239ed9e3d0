#include "frontend/TurnMeOff.h"

#include "engine/GameObject.h"

namespace frontend {

void TurnMeOff::Methods(engine::MethodTable<TurnMeOff>& m) {
    m.Add("TurnOff", &TurnMeOff::TurnOff);
}

void TurnMeOff::OnEnable() {
    // Showing it again starts the wait afresh; a call left over from an earlier showing must not cut it
    // short.
    CancelInvoke("TurnOff");
    Invoke("TurnOff", delay);
}

void TurnMeOff::TurnOff() {
    gameObject()->SetActive(false);
}

}  // namespace frontend
