/*
 * ResetGame runs only when PayForRunAct hands back a run; a null result ends the click there.
 */
#include "classic/play/LevelResumer.h"

#include "classic/play/PearlPayment.h"
#include "classic/play/StartPointScript.h"

namespace classic {

void LevelResumer::Methods(engine::MethodTable<LevelResumer>& m) {
    m.Add("Click", &LevelResumer::Click);
}

void LevelResumer::Click() {
    if (StartPointScript* run = PayForRunAct(Pearl, nomoney.get())) run->ResetGame();
}

}  // namespace classic
