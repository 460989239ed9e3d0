#include "services/FailEnable.h"

void FailEnable::Methods(engine::MethodTable<FailEnable>& m) {
    m.Add("Hide", &FailEnable::Hide);
}

void FailEnable::Hide() {}
