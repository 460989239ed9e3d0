#include "wheel/WheelPart.h"

#include "engine/Transform.h"
#include "engine/ui/TextMesh.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"

namespace Kavrel {

void WheelPart::Methods(engine::MethodTable<WheelPart>&) {}

void WheelPart::Start() {
    myIndex = transform()->GetSiblingIndex();
    if (!valueText) return;
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    const int value = config && myIndex >= 0 && myIndex < static_cast<int>(config->prizes.size())
                          ? config->prizes[myIndex]
                          : 0;
    valueText->text = value != 0 ? std::to_string(value) : "";
}

void WheelPart::OnTriggerEnter2D(engine::Collider2D*) {
    if (FortuneWheel* wheel = FortuneWheel::Instance()) wheel->SetSelectedReward(myIndex);
}

}  // namespace Kavrel
