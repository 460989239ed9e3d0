#include "parking/EnableNoThanksBtn.h"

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

}  // namespace parking
