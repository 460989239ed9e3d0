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
    // Only a turning wheel selects: showing the panel again makes the resting segment touch the pointer anew,
    // and that must not replace a gift box's prize that the panel still offers to multiply.
    FortuneWheel* wheel = FortuneWheel::Instance();
    if (wheel && wheel->IsSpinning()) wheel->SetSelectedReward(myIndex);
}

}  // namespace Kavrel
