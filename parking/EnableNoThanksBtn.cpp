/*
 * Queues a timed show of the button on being enabled, and lets other code end that wait or begin
 * it again.
 */
#include "parking/EnableNoThanksBtn.h"

#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace parking {

void EnableNoThanksBtn::Methods(engine::MethodTable<EnableNoThanksBtn>& m) {
    m.Add("EnableNow", &EnableNoThanksBtn::EnableNow);
}

void EnableNoThanksBtn::OnEnable() {
    Invoke("EnableNow", delay);
}

void EnableNoThanksBtn::EnableNow() {
    if (noThanksBtn) noThanksBtn->SetActive(true);
}

void EnableNoThanksBtn::Withdraw() {
    SetEnabled(false);
    if (engine::IsAlive(noThanksBtn)) noThanksBtn->transform()->SetLocalScale(engine::Vector3::zero());
}

void EnableNoThanksBtn::Rearm() {
    // Dropped before the component is enabled again, because OnEnable queues a new show and an old
    // one would come too early.
    CancelInvoke("EnableNow");
    if (engine::IsAlive(noThanksBtn)) {
        noThanksBtn->SetActive(false);
        noThanksBtn->transform()->SetLocalScale(engine::Vector3::one());
    }
    SetEnabled(true);
}

}  // namespace parking
