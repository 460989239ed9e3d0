/*
 * A collision reads the active run reference and discards the result, so it changes no game state.
 */
#include "classic/play/OnCollideLostGame.h"

#include "classic/play/StartPointScript.h"

namespace classic {

void OnCollideLostGame::Methods(engine::MethodTable<OnCollideLostGame>& /*m*/) {}

void OnCollideLostGame::OnCollisionEnter(const engine::Collision& /*collision*/) {
    (void)StartPointScript::activeScript.get();
}

}  // namespace classic
