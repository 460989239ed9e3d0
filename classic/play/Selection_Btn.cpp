/*
 * Reads both settings afresh each frame and lights one marker in each group of three, so choices
 * made elsewhere show up without a notification.
 */
#include "classic/play/Selection_Btn.h"

#include "classic/play/SceneHelpers.h"
#include "engine/PlayerPrefs.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace classic {

namespace {

// Lights the one of three at `lit`; -1 leaves them as they are.
void Highlight(const std::array<engine::Ref<engine::GameObject>, 3>& group, int lit) {
    if (lit < 0) return;
    for (int i = 0; i < 3; ++i) SetShown(group[static_cast<std::size_t>(i)].get(), i == lit);
}

}  // namespace

void Selection_Btn::Methods(engine::MethodTable<Selection_Btn>& /*m*/) {}

void Selection_Btn::Start() {
    SetShown(Prv_tn.get(), true);
}

void Selection_Btn::Update() {
    const int quality = engine::PlayerPrefs::GetInt("QualityLevel", 0);
    // Quality 1 or 3 has no marker and gives -1, which keeps the last highlight.
    Highlight(Graphics, quality == 0 ? 0 : quality == 2 ? 1 : quality == 4 ? 2 : -1);
    const int control = static_cast<int>(sdk::VehicleSettings::Instance().mobileController);
    // Marker order differs from the setting's numbers: 1 lights the first, 2 the second, 0 the
    // third.
    Highlight(Cnt_select, control == 1 ? 0 : control == 2 ? 1 : control == 0 ? 2 : -1);
}

}  // namespace classic
