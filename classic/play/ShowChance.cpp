/*
 * Draws a number at each activation and switches the direct children by it.
 */
#include "classic/play/ShowChance.h"

#include "classic/play/SceneHelpers.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/text/TextFormat.h"

namespace classic {

void ShowChance::Methods(engine::MethodTable<ShowChance>& /*m*/) {}

void ShowChance::OnEnable() {
    const int a = engine::Random::Range(0, 100);
    // At 50 percent a draw of 49 shows the children and 50 hides them.
    const bool shown = chancePercent > static_cast<float>(a);
    engine::Debug::Log(shown ? "True" : "False");
    ShowChildren(*gameObject(), shown);
}

}  // namespace classic
