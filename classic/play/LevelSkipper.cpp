/*
 * SkipLevel runs only when PayForRunAct hands back a run; a null result ends the click there.
 */
#include "classic/play/LevelSkipper.h"

#include "classic/play/PearlPayment.h"
#include "classic/play/StartPointScript.h"

namespace classic {

void LevelSkipper::Methods(engine::MethodTable<LevelSkipper>& m) {
    m.Add("Click", &LevelSkipper::Click);
}

void LevelSkipper::Click() {
    if (StartPointScript* run = PayForRunAct(Pearl, nomoney.get())) run->SkipLevel();
}

}  // namespace classic
